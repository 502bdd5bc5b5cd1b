# cmake -DSYSTEM_ROOT=src -DREACHABLE=<build>/src/ebook_components.layer/reachable.txt -DCHECK_SCRIPT=file -DWORK=dir -P ComponentIncludesAScreen.cmake
#
# The program's own layering: a real component, given one include of a real screen header, fails
# the check of the components' layer, with the lists that the build itself wrote.

set(component components/Wordlist/Wordlist.cpp)
set(screen screens/HomeContainer.h)
file(REMOVE_RECURSE ${WORK})
foreach(file ${component} ${screen})
  configure_file(${SYSTEM_ROOT}/${file} ${WORK}/root/${file} COPYONLY)
endforeach()
file(WRITE ${WORK}/sources.txt "${component}\n")

function(check what)
  execute_process(COMMAND ${CMAKE_COMMAND} -DLAYER=ebook_components -DROOT=${WORK}/root -DSOURCES=${WORK}/sources.txt
                          -DREACHABLE=${REACHABLE} -DSTAMP=${WORK}/stamp -P ${CHECK_SCRIPT}
                  RESULT_VARIABLE result OUTPUT_VARIABLE out ERROR_VARIABLE err)
  set(${what}_result ${result} PARENT_SCOPE)
  set(${what}_output "${out}${err}" PARENT_SCOPE)
endfunction()

check(asItIs)
if(NOT asItIs_result EQUAL 0)
  message(FATAL_ERROR "The component as it is fails its layer's check:\n${asItIs_output}")
endif()
file(APPEND ${WORK}/root/${component} "#include \"${screen}\"\n")
check(withScreen)
if(withScreen_result EQUAL 0)
  message(FATAL_ERROR "A component that includes ${screen} passed its layer's check")
endif()
if(NOT withScreen_output MATCHES "${component} includes \"screens/HomeContainer\\.h\"")
  message(FATAL_ERROR "The check failed, but not on the screen header:\n${withScreen_output}")
endif()
