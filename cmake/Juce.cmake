# Where JUCE 8 comes from, in order of preference:
#  - an upstream checkout given as -DJUCE_SOURCE_DIR=... (Windows and macOS, with the AAX SDK);
#  - the JUCE 8 package of this Debian release, when it has one;
#  - the copy that scripts/setup.sh unpacks into .deps/.
# Debian's JUCE has its bundled codecs stripped, so those builds link the system's.

set(JUCE_SOURCE_DIR "" CACHE PATH "Upstream JUCE 8 checkout to build against")
set(ORVEL_DEBIAN_JUCE OFF)

if(JUCE_SOURCE_DIR)
    add_subdirectory("${JUCE_SOURCE_DIR}" "${CMAKE_BINARY_DIR}/juce" EXCLUDE_FROM_ALL)
else()
    find_package(JUCE 8 CONFIG QUIET)
    if(JUCE_FOUND)
        set(ORVEL_DEBIAN_JUCE ON)
    else()
        set(_deps "${PROJECT_SOURCE_DIR}/.deps")
        set(_juce_cmake "${_deps}/juce/usr/lib/x86_64-linux-gnu/cmake/JUCE-8.0.6")
        if(NOT EXISTS "${_juce_cmake}/JUCEUtils.cmake")
            message(FATAL_ERROR "JUCE 8 not found: run scripts/setup.sh, or pass -DJUCE_SOURCE_DIR=<JUCE 8 checkout>")
        endif()
        set(JUCE_MODULES_DIR "${_deps}/juce/usr/share/juce/modules" CACHE INTERNAL "The path to JUCE modules")
        include("${_juce_cmake}/JUCEModuleSupport.cmake")
        include("${_juce_cmake}/JUCEUtils.cmake")
        add_executable(juce::juceaide IMPORTED GLOBAL)
        set_target_properties(juce::juceaide PROPERTIES IMPORTED_LOCATION "${_deps}/juceaide")
        foreach(_module IN ITEMS juce_core juce_events juce_data_structures juce_graphics
                juce_gui_basics juce_gui_extra juce_audio_basics juce_audio_formats
                juce_audio_processors juce_audio_plugin_client juce_audio_devices juce_audio_utils)
            juce_add_module("${JUCE_MODULES_DIR}/${_module}" ALIAS_NAMESPACE juce)
        endforeach()
        set(ORVEL_DEBIAN_JUCE ON)
    endif()
endif()

# Everything the project builds against JUCE links this, to get the codecs and
# the settings shared by every target.
add_library(orvel_juce_settings INTERFACE)
target_compile_definitions(orvel_juce_settings INTERFACE
    JUCE_WEB_BROWSER=0
    JUCE_USE_CURL=0
    JUCE_DISPLAY_SPLASH_SCREEN=0
    JUCE_STRICT_REFCOUNTEDPOINTER=1)
if(ORVEL_DEBIAN_JUCE)
    find_package(PkgConfig REQUIRED)
    pkg_check_modules(ORVEL_CODECS REQUIRED IMPORTED_TARGET
        flac vorbis vorbisenc vorbisfile ogg libpng libjpeg zlib)
    target_link_libraries(orvel_juce_settings INTERFACE PkgConfig::ORVEL_CODECS)
endif()
