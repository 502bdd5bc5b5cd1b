# The steps of the layering tests: run a command, then expect it to pass or to fail on the layering.

# Runs the command; its exit code and all its output go to <what>_result and <what>_output.
function(layering_run what)
  execute_process(COMMAND ${ARGN} RESULT_VARIABLE result OUTPUT_VARIABLE out ERROR_VARIABLE err)
  set(${what}_result ${result} PARENT_SCOPE)
  set(${what}_output "${out}${err}" PARENT_SCOPE)
endfunction()

function(layering_expect_success what failure)
  if(NOT ${what}_result EQUAL 0)
    message(FATAL_ERROR "${failure}:\n${${what}_output}")
  endif()
endfunction()

# The step must fail, and its output must match the pattern (the line that names the include).
function(layering_expect_failure what pattern success)
  if(${what}_result EQUAL 0)
    message(FATAL_ERROR "${success}:\n${${what}_output}")
  endif()
  if(NOT ${what}_output MATCHES "${pattern}")
    message(FATAL_ERROR "It failed, but not on the layering:\n${${what}_output}")
  endif()
endfunction()
