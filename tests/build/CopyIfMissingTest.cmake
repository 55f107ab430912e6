# The build's rule for the program folder's game database: a player's database is kept through
# every rebuild, and a deleted one comes back as a fresh sample copy.
#   cmake -DSCRIPT=<copy_if_missing.cmake> -DWORK=<scratch folder> -P CopyIfMissingTest.cmake
file(REMOVE_RECURSE "${WORK}")
file(WRITE "${WORK}/sample/KLVBB.db" "sample")

function(build_once)
  execute_process(COMMAND ${CMAKE_COMMAND} -DFROM=${WORK}/sample/KLVBB.db -DTO=${WORK}/game/KLVBB.db -P ${SCRIPT}
                  RESULT_VARIABLE result)
  if(NOT result EQUAL 0)
    message(FATAL_ERROR "the copy failed: ${result}")
  endif()
endfunction()

function(expect_program_db text)
  file(READ "${WORK}/game/KLVBB.db" got)
  if(NOT got STREQUAL text)
    message(FATAL_ERROR "program folder's KLVBB.db is '${got}', expected '${text}'")
  endif()
endfunction()

build_once()  # a fresh build folder: the folder is made and gets the sample
expect_program_db("sample")

file(WRITE "${WORK}/game/KLVBB.db" "saved games")
file(WRITE "${WORK}/sample/KLVBB.db" "regenerated sample")
file(TOUCH "${WORK}/sample/KLVBB.db")
build_once()  # a rebuild after the generator changed keeps the player's database
expect_program_db("saved games")

file(REMOVE "${WORK}/game/KLVBB.db")
build_once()  # deleting it asks for a fresh sample
expect_program_db("regenerated sample")
file(REMOVE_RECURSE "${WORK}")
