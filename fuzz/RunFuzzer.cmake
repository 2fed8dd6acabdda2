# Runs one fuzz target for a bounded time on a scratch copy of its seeds:
#   cmake -DFUZZER=... -DSEEDS=... -DWORK=... -DDICT=... -DSECONDS=30 -DMAX_LEN=4096 -P RunFuzzer.cmake
# New inputs and the targets' temporary files land in WORK only; crashes,
# leaks and sanitizer reports fail the run.
file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}/corpus" "${WORK}/artifacts" "${WORK}/temp")
execute_process(
    COMMAND ${CMAKE_COMMAND} -E env ORVEL_FUZZ_TEMP=${WORK}/temp
            "${FUZZER}" -max_total_time=${SECONDS} -timeout=20 -rss_limit_mb=4096 -max_len=${MAX_LEN} -print_final_stats=1
            -dict=${DICT} -artifact_prefix=${WORK}/artifacts/ "${WORK}/corpus" "${SEEDS}"
    RESULT_VARIABLE status)
if(NOT status EQUAL 0)
    message(FATAL_ERROR "${FUZZER} failed (${status}); the input is in ${WORK}/artifacts")
endif()
