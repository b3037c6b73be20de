# Runs the lifecycle test scene headless twice with a fresh storage folder and
# requires the two log files to be identical.
# -DEXE=... -DDIR=<scratch folder>
foreach(run 1 2)
  file(REMOVE_RECURSE ${DIR}/data)
  execute_process(
    COMMAND ${EXE} --headless --scene LifecycleTest --seconds 10 --data-dir ${DIR}/data
    RESULT_VARIABLE code ERROR_VARIABLE err OUTPUT_QUIET)
  if(NOT code EQUAL 0)
    message(FATAL_ERROR "run ${run} exited with ${code}:\n${err}")
  endif()
  file(COPY_FILE ${DIR}/data/glacemut.log ${DIR}/run${run}.log)
endforeach()
file(READ ${DIR}/run1.log first)
file(READ ${DIR}/run2.log second)
if(NOT first STREQUAL second)
  message(FATAL_ERROR "the two runs logged different text: compare ${DIR}/run1.log and ${DIR}/run2.log")
endif()
# Guard against a run that logs nothing at all being "deterministic".
foreach(expected "alpha Awake" "alpha.routine tick 4" "caught from nested routine: planned failure"
                 "clone handle after the frame: absent" "doomed OnDestroy" "alpha OnApplicationQuit")
  string(FIND "${first}" "${expected}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "the log lacks \"${expected}\" (see ${DIR}/run1.log)")
  endif()
endforeach()
