# Warnings for the project's own sources only: JUCE's module sources compile
# inside the same targets and are not ours to police. CI turns them into
# errors; local builds may leave them as warnings.
option(ORVEL_WARNINGS_AS_ERRORS "Fail the build on a warning in the project's own sources" OFF)
if(MSVC)
    set(ORVEL_WARNING_FLAGS /W4)
    set(orvel_error_flag /WX)
else()
    set(ORVEL_WARNING_FLAGS -Wall -Wextra -Wshadow -Wconversion -Wno-sign-conversion
        -Wnon-virtual-dtor -Woverloaded-virtual)
    set(orvel_error_flag -Werror)
endif()
if(ORVEL_WARNINGS_AS_ERRORS)
    list(APPEND ORVEL_WARNING_FLAGS ${orvel_error_flag})
endif()

function(orvel_sources target)
    target_sources(${target} PRIVATE ${ARGN})
    set_source_files_properties(${ARGN} TARGET_DIRECTORY ${target}
        PROPERTIES COMPILE_OPTIONS "${ORVEL_WARNING_FLAGS}")
endfunction()

# Results must follow the written arithmetic: no fused multiply-adds, no fast-math.
add_library(orvel_strict_fp INTERFACE)
if(MSVC)
    target_compile_options(orvel_strict_fp INTERFACE /fp:precise)
else()
    target_compile_options(orvel_strict_fp INTERFACE -ffp-contract=off -fno-fast-math)
endif()
