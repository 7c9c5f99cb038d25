# host_header_library(TARGET FOLDER): TARGET as an interface library of the
# header-only library in the build machine's /usr/include/FOLDER, for cross
# builds whose target root lacks it. Only that folder is copied and put on the
# include path: all of /usr/include would shadow the target's C library.
function(host_header_library target folder)
    find_path(host_${folder}_root ${folder} PATHS /usr/include NO_DEFAULT_PATH NO_CMAKE_FIND_ROOT_PATH REQUIRED)
    set(copy ${CMAKE_BINARY_DIR}/host-headers)
    file(COPY ${host_${folder}_root}/${folder} DESTINATION ${copy})
    add_library(${target} INTERFACE IMPORTED GLOBAL)
    target_include_directories(${target} SYSTEM INTERFACE ${copy})
endfunction()
