# expect(<case> PASS|FAIL <command...> [EXPECTING <texts...>]): for the
# scripts that run a check on small planted trees, so that it is known to fail
# where it must. Runs the command and appends to `failures` when its outcome
# differs or when a text is missing from its output (whitespace folded, since
# CMake wraps long errors).
function(expect caseName outcome)
    cmake_parse_arguments(ARG "" "" "EXPECTING" ${ARGN})
    execute_process(COMMAND ${ARG_UNPARSED_ARGUMENTS}
        RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
    string(REGEX REPLACE "[ \t\r\n]+" " " folded "${output}")
    set(problem "")
    if(outcome STREQUAL "PASS" AND NOT result EQUAL 0)
        set(problem "failed where it should pass")
    elseif(outcome STREQUAL "FAIL" AND result EQUAL 0)
        set(problem "passed where it should fail")
    endif()
    foreach(text IN LISTS ARG_EXPECTING)
        string(FIND "${folded}" "${text}" position)
        if(position EQUAL -1)
            set(problem "${problem} [output lacks '${text}']")
        endif()
    endforeach()
    if(problem)
        set(failures "${failures}\n${caseName}: ${problem}\n${output}" PARENT_SCOPE)
    endif()
endfunction()
