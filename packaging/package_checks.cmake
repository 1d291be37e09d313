# Read by cpack before it packs. Without dpkg-shlibdeps the .deb would quietly lack its libraries.
find_program(SHLIBDEPS dpkg-shlibdeps)
if(NOT SHLIBDEPS)
    message(FATAL_ERROR "The .deb takes its dependencies from dpkg-shlibdeps: apt-get install dpkg-dev")
endif()
