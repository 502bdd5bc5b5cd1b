# cmake -DSYSTEM_ROOT=src -DREACHABLE=<build>/src/ebook_components.layer/reachable.txt -DCHECK_SCRIPT=file -DWORK=dir -P ComponentIncludesAScreen.cmake
#
# The program's own layering: a real component, given one include of a real screen header, fails
# the check of the components' layer, with the lists that the build itself wrote.
include(${CMAKE_CURRENT_LIST_DIR}/Steps.cmake)

set(component components/Wordlist/Wordlist.cpp)
set(screen screens/HomeContainer.h)
file(REMOVE_RECURSE ${WORK})
foreach(file ${component} ${screen})
  configure_file(${SYSTEM_ROOT}/${file} ${WORK}/root/${file} COPYONLY)
endforeach()
file(WRITE ${WORK}/sources.txt "${component}\n")
set(check ${CMAKE_COMMAND} -DLAYER=ebook_components -DROOT=${WORK}/root -DSOURCES=${WORK}/sources.txt
          -DREACHABLE=${REACHABLE} -DSTAMP=${WORK}/stamp -P ${CHECK_SCRIPT})

layering_run(asItIs ${check})
layering_expect_success(asItIs "The component as it is fails its layer's check")
file(APPEND ${WORK}/root/${component} "#include \"${screen}\"\n")
layering_run(withScreen ${check})
layering_expect_failure(withScreen "${component} includes \"screens/HomeContainer\\.h\""
  "A component that includes ${screen} passed its layer's check")
