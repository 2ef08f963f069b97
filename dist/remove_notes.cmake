# Run by CPack on the staged installation before it is packed: removes the
# .comment and .note sections (the compiler's version strings) from the
# programs, which the strip leaves in.
find_program(objcopy NAMES objcopy REQUIRED)
file(GLOB programs ${CPACK_TEMPORARY_INSTALL_DIRECTORY}/usr/bin/*)
foreach(program ${programs})
  execute_process(COMMAND ${objcopy} --remove-section=.comment --remove-section=.note ${program}
                  RESULT_VARIABLE failed)
  if(failed)
    message(FATAL_ERROR "objcopy failed on ${program}")
  endif()
endforeach()
