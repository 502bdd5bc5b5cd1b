# cmake -DFIXTURE=dir -DWORK=dir -DLAYERS_MODULE=file -DGENERATOR=name -DCXX=compiler -P BuildAgainstTheLayers.cmake
#
# Builds the two-layer fixture as it stands (it must build), then adds one include of a screen
# header to a component and builds again: that build must fail and name the include.

function(run what)
  execute_process(COMMAND ${ARGN} RESULT_VARIABLE result OUTPUT_VARIABLE out ERROR_VARIABLE err)
  set(${what}_result ${result} PARENT_SCOPE)
  set(${what}_output "${out}${err}" PARENT_SCOPE)
endfunction()

file(REMOVE_RECURSE ${WORK})
file(COPY ${FIXTURE}/ DESTINATION ${WORK}/source)

run(configure ${CMAKE_COMMAND} -S ${WORK}/source -B ${WORK}/build -G ${GENERATOR}
    -DCMAKE_CXX_COMPILER=${CXX} -DEBOOK_LAYERS_MODULE=${LAYERS_MODULE})
if(NOT configure_result EQUAL 0)
  message(FATAL_ERROR "The fixture does not configure:\n${configure_output}")
endif()
run(clean ${CMAKE_COMMAND} --build ${WORK}/build)
if(NOT clean_result EQUAL 0)
  message(FATAL_ERROR "The fixture does not build as it stands:\n${clean_output}")
endif()

file(APPEND ${WORK}/source/src/components/Button.cpp "#include \"screens/Screen.h\"\n")
run(violating ${CMAKE_COMMAND} --build ${WORK}/build)
if(violating_result EQUAL 0)
  message(FATAL_ERROR "A component that includes a screen header built:\n${violating_output}")
endif()
if(NOT violating_output MATCHES "fixture_components includes files of layers it does not link:[ \t\r\n]+components/Button\\.cpp includes \"screens/Screen\\.h\"")
  message(FATAL_ERROR "The build failed, but not on the layering:\n${violating_output}")
endif()
message(STATUS "The component's include of a screen header failed the build, as it should")
