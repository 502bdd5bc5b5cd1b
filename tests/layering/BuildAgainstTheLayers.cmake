# cmake -DFIXTURE=dir -DWORK=dir -DLAYERS_MODULE=file -DGENERATOR=name -DCXX=compiler -P BuildAgainstTheLayers.cmake
#
# Builds the two-layer fixture as it stands (it must build), then adds one include of a screen
# header to a component and builds again: that build must fail and name the include.
include(${CMAKE_CURRENT_LIST_DIR}/Steps.cmake)

file(REMOVE_RECURSE ${WORK})
file(COPY ${FIXTURE}/ DESTINATION ${WORK}/source)

layering_run(configure ${CMAKE_COMMAND} -S ${WORK}/source -B ${WORK}/build -G ${GENERATOR}
             -DCMAKE_CXX_COMPILER=${CXX} -DEBOOK_LAYERS_MODULE=${LAYERS_MODULE})
layering_expect_success(configure "The fixture does not configure")
layering_run(clean ${CMAKE_COMMAND} --build ${WORK}/build)
layering_expect_success(clean "The fixture does not build as it stands")

file(APPEND ${WORK}/source/src/components/Button.cpp "#include \"screens/Screen.h\"\n")
layering_run(violating ${CMAKE_COMMAND} --build ${WORK}/build)
layering_expect_failure(violating
  "fixture_components includes files of layers it does not link:[ \t\r\n]+components/Button\\.cpp includes \"screens/Screen\\.h\""
  "A component that includes a screen header built")
