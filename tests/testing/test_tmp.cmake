# The test run's temporary folder: STEP=prepare empties it, STEP=check fails naming what a test
# left in it (and then empties it, so the next run starts clean).
if(STEP STREQUAL "prepare")
  file(REMOVE_RECURSE "${DIR}")
  file(MAKE_DIRECTORY "${DIR}")
elseif(STEP STREQUAL "check")
  file(GLOB left RELATIVE "${DIR}" "${DIR}/*" "${DIR}/.*")
  file(REMOVE_RECURSE "${DIR}")
  file(MAKE_DIRECTORY "${DIR}")
  if(left)
    message(FATAL_ERROR "tests left these in the temporary folder: ${left}")
  endif()
endif()
