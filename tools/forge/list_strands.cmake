# Writes OUTPUT, the source of AllStrands(). Run with -P.

function(digest_of folder result)
    file(GLOB_RECURSE sources ${CMAKE_CURRENT_LIST_DIR}/${folder}/*)
    set(digests "")
    foreach(source IN LISTS sources)
        file(SHA1 ${source} digest)
        string(APPEND digests ${digest})
    endforeach()
    string(SHA1 digest "${digests}")
    set(${result} ${digest} PARENT_SCOPE)
endfunction()

digest_of(core core_digest)
file(GLOB plans RELATIVE ${CMAKE_CURRENT_LIST_DIR} ${CMAKE_CURRENT_LIST_DIR}/*/plan.cpp)
foreach(plan IN LISTS plans)
    cmake_path(GET plan PARENT_PATH strand)
    digest_of(${strand} digest)
    string(APPEND declarations "namespace ${strand} { void AddJobs(Plan& plan); }\n")
    string(APPEND entries "    {\"${strand}\", \"${core_digest}${digest}\", ${strand}::AddJobs},\n")
endforeach()

file(WRITE ${OUTPUT} "#include \"forge/strands.h\"
namespace forge {
${declarations}std::vector<Strand> AllStrands() { return {
${entries}}; }
}
")
