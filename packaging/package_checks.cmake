# Read by cpack before it packs. Without dpkg-shlibdeps the .deb would quietly lack its libraries.
find_program(SHLIBDEPS dpkg-shlibdeps)
if(NOT SHLIBDEPS)
    message(FATAL_ERROR "The .deb takes its dependencies from dpkg-shlibdeps: apt-get install dpkg-dev")
endif()
find_program(FILE_PROGRAM file)
if(NOT FILE_PROGRAM)
    message(FATAL_ERROR "cpack tells the programs from the other files with file: apt-get install file")
endif()
