# Run by CPack once the files are in its staging folder, before the package
# is made: removes the .comment section, which holds only the names and
# versions of the compilers, from every ELF file there.
file(GLOB_RECURSE staged LIST_DIRECTORIES false "${CPACK_TEMPORARY_DIRECTORY}/*")
foreach(f ${staged})
  if(IS_SYMLINK "${f}")
    continue()
  endif()
  file(READ "${f}" magic LIMIT 4 HEX)
  if(magic STREQUAL "7f454c46")
    execute_process(COMMAND "${CPACK_ORVO_OBJCOPY}" --remove-section=.comment "${f}"
                    RESULT_VARIABLE failed)
    if(failed)
      message(FATAL_ERROR "objcopy could not remove .comment from ${f}")
    endif()
  endif()
endforeach()
