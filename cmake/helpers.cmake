find_package(PkgConfig REQUIRED)

# Sets `out` to every source file below the given folders.
function(sources_in out)
    list(TRANSFORM ARGN APPEND "/*.cpp" OUTPUT_VARIABLE patterns)
    file(GLOB_RECURSE found CONFIGURE_DEPENDS ${patterns})
    set(${out} ${found} PARENT_SCOPE)
endfunction()

# Links `target` with libraries found through pkg-config.
function(use_libraries target scope)
    foreach(library ${ARGN})
        string(MAKE_C_IDENTIFIER ${library} name)
        if(NOT TARGET PkgConfig::${name})
            pkg_check_modules(${name} REQUIRED QUIET IMPORTED_TARGET GLOBAL ${library})
        endif()
        target_link_libraries(${target} ${scope} PkgConfig::${name})
    endforeach()
endfunction()

# Lets `target` include "<folder>/..." and nothing else of src/, which is how the compiler
# keeps the game out of the layers below it.
function(expose_folder target folder)
    set(root ${CMAKE_BINARY_DIR}/include/${folder})
    file(MAKE_DIRECTORY ${root})
    file(CREATE_LINK ${CMAKE_SOURCE_DIR}/src/${folder} ${root}/${folder} SYMBOLIC)
    target_include_directories(${target} PRIVATE ${root})
endfunction()
