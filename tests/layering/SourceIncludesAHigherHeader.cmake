# cmake -DSYSTEM_ROOT=src -DLAYER=name -DREACHABLE=<build>/src/<layer>.layer/reachable.txt -DSOURCE=file
#       -DHIGHER=file -DCHECK_SCRIPT=file -DWORK=dir -P SourceIncludesAHigherHeader.cmake
#
# The program's own layering: a real source of LAYER, given one include of a real header of a
# higher layer, fails the check of its layer, with the lists that the build itself wrote.
include(${CMAKE_CURRENT_LIST_DIR}/Steps.cmake)

file(REMOVE_RECURSE ${WORK})
foreach(file ${SOURCE} ${HIGHER})
  configure_file(${SYSTEM_ROOT}/${file} ${WORK}/root/${file} COPYONLY)
endforeach()
file(WRITE ${WORK}/sources.txt "${SOURCE}\n")
set(check ${CMAKE_COMMAND} -DLAYER=${LAYER} -DROOT=${WORK}/root -DSOURCES=${WORK}/sources.txt
          -DREACHABLE=${REACHABLE} -DSTAMP=${WORK}/stamp -P ${CHECK_SCRIPT})

layering_run(asItIs ${check})
layering_expect_success(asItIs "${SOURCE} as it is fails its layer's check")
file(APPEND ${WORK}/root/${SOURCE} "#include \"${HIGHER}\"\n")
string(REPLACE "." "\\." higherPattern "${HIGHER}")
layering_run(withHigher ${check})
layering_expect_failure(withHigher "${SOURCE} includes \"${higherPattern}\""
  "${SOURCE} with an include of ${HIGHER} passed the check of ${LAYER}")
