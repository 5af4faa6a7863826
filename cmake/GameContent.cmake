# The game folder's content: the authored files of content/, the game font,
# and the pictures and sounds the content generator (tools/contentgen) makes.
# Included from the top CMakeLists.txt; defines the target game_content.

set(QUILLMERE_GENERATED_FROM "" CACHE PATH
    "A build folder whose generated pictures and sounds this build copies instead of running the content generator")

# --- the authored content and the font. The copy also removes what an earlier
# copy put into the game folder and content/ no longer has. The list of files
# is rewritten only when the set changes, so that removing a file reruns the copy.
file(GLOB_RECURSE AUTHORED_CONTENT CONFIGURE_DEPENDS RELATIVE ${CMAKE_SOURCE_DIR}/content ${CMAKE_SOURCE_DIR}/content/*)
list(SORT AUTHORED_CONTENT)
list(JOIN AUTHORED_CONTENT "\n" AUTHORED_CONTENT_LIST)
file(CONFIGURE OUTPUT ${CMAKE_BINARY_DIR}/content-files.txt CONTENT "${AUTHORED_CONTENT_LIST}\n" @ONLY)
list(TRANSFORM AUTHORED_CONTENT PREPEND ${CMAKE_SOURCE_DIR}/content/)
add_custom_command(
  OUTPUT ${CMAKE_BINARY_DIR}/content.stamp
  COMMAND ${CMAKE_COMMAND} -DSOURCE=${CMAKE_SOURCE_DIR}/content -DDESTINATION=${GAME_DIR}
          -DLISTS=${CMAKE_BINARY_DIR}/content-files.txt -DRECORD=${CMAKE_BINARY_DIR}/content-copied.txt
          -P ${CMAKE_SOURCE_DIR}/cmake/SyncFolder.cmake
  COMMAND ${CMAKE_COMMAND} -E make_directory ${GAME_DIR}/gfx/fonts
  COMMAND ${CMAKE_COMMAND} -E copy_if_different ${GAME_FONT} ${GAME_DIR}/gfx/fonts/font.ttf
  COMMAND ${CMAKE_COMMAND} -E copy_if_different ${HAND_FONT} ${GAME_DIR}/gfx/fonts/hand.ttf
  COMMAND ${CMAKE_COMMAND} -E copy_if_different ${HAND_FONT_LICENCE} ${GAME_DIR}/gfx/fonts/hand-licence.txt
  COMMAND ${CMAKE_COMMAND} -E touch ${CMAKE_BINARY_DIR}/content.stamp
  DEPENDS ${AUTHORED_CONTENT} ${CMAKE_BINARY_DIR}/content-files.txt ${GAME_FONT} ${HAND_FONT} ${CMAKE_SOURCE_DIR}/cmake/SyncFolder.cmake
  COMMENT "Copying the authored content into the game folder"
  VERBATIM)
add_custom_target(game_authored DEPENDS ${CMAKE_BINARY_DIR}/content.stamp)

# --- the generated pictures and sounds. Each generator step keeps the list of
# the files it wrote in generated/<step>.files; generated/all.stamp is
# touched once every step is done.
set(GENERATED_DIR ${CMAKE_BINARY_DIR}/generated)
file(MAKE_DIRECTORY ${GENERATED_DIR})
if(QUILLMERE_GENERATED_FROM)
  # Another build's generated files, as they are: the sanitizer build takes the
  # normal build's rather than build and run the generator with sanitizers.
  set(DONOR ${QUILLMERE_GENERATED_FROM}/generated)
  if(NOT EXISTS ${DONOR}/all.stamp)
    message(FATAL_ERROR "${QUILLMERE_GENERATED_FROM} has generated no content yet: build it first")
  endif()
  add_custom_command(
    OUTPUT ${GENERATED_DIR}/all.stamp
    COMMAND ${CMAKE_COMMAND} -DSOURCE=${QUILLMERE_GENERATED_FROM}/game -DDESTINATION=${GAME_DIR}
            -DLISTS=${DONOR}/*.files -DRECORD=${CMAKE_BINARY_DIR}/generated-copied.txt
            -P ${CMAKE_SOURCE_DIR}/cmake/SyncFolder.cmake
    COMMAND ${CMAKE_COMMAND} -E touch ${GENERATED_DIR}/all.stamp
    DEPENDS ${DONOR}/all.stamp ${CMAKE_SOURCE_DIR}/cmake/SyncFolder.cmake
    COMMENT "Copying the pictures and sounds generated in ${QUILLMERE_GENERATED_FROM}"
    VERBATIM)
else()
  find_package(Python3 REQUIRED COMPONENTS Interpreter)
  pkg_check_modules(VORBISENC REQUIRED IMPORTED_TARGET vorbisenc vorbis ogg)
  pkg_check_modules(FLUIDSYNTH REQUIRED IMPORTED_TARGET fluidsynth)
  # The generator less its driver is an object library: each step's inputs
  # are told from its objects, and the generator's tests link them.
  set(CONTENTGEN_MAIN ${CMAKE_SOURCE_DIR}/tools/contentgen/main.cpp)
  file(GLOB CONTENTGEN_SOURCES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tools/contentgen/*.cpp)
  list(REMOVE_ITEM CONTENTGEN_SOURCES ${CONTENTGEN_MAIN})
  add_library(contentgen_objects OBJECT ${CONTENTGEN_SOURCES} ${CMAKE_SOURCE_DIR}/src/resources/PictureManifest.cpp
                                        ${CMAKE_SOURCE_DIR}/src/core/Log.cpp)
  target_include_directories(contentgen_objects PUBLIC ${CMAKE_SOURCE_DIR}/tools/contentgen ${CMAKE_SOURCE_DIR}/src)
  target_link_libraries(contentgen_objects PUBLIC PkgConfig::CAIRO PkgConfig::FONTCONFIG JPEG::JPEG
                                                  PkgConfig::VORBISENC PkgConfig::FLUIDSYNTH)
  # The music is played from scores by the General MIDI sound font's instruments.
  set(SOUND_FONT /usr/share/sounds/sf2/FluidR3_GM.sf2)
  if(NOT EXISTS ${SOUND_FONT})
    message(FATAL_ERROR "${SOUND_FONT} is missing: install fluid-soundfont-gm (scripts/install-deps)")
  endif()
  target_compile_definitions(contentgen_objects PUBLIC QUILLMERE_SOUND_FONT="${SOUND_FONT}"
                             QUILLMERE_SCORES="${CMAKE_SOURCE_DIR}/tools/contentgen/scores")
  add_executable(contentgen ${CONTENTGEN_MAIN})
  target_link_libraries(contentgen PRIVATE contentgen_objects)

  # One command per registered step (a static GeneratorRegistration named in
  # its source). It depends on the manifest and, through a depfile written
  # after each run, on the objects whose code the step runs: touching card art
  # redraws cards only.
  set(MANIFEST ${CMAKE_SOURCE_DIR}/content/gfx/pictures.manifest)
  set(STEP_RECORDS "")
  set(STEP_NAMES "")
  foreach(source ${CONTENTGEN_SOURCES})
    file(STRINGS ${source} registrations REGEX "GeneratorRegistration [A-Za-z0-9_]+\\(\"[^\"]+\"")
    get_filename_component(source_name ${source} NAME)
    foreach(registration ${registrations})
      string(REGEX REPLACE ".*GeneratorRegistration [A-Za-z0-9_]+\\(\"([^\"]+)\".*" "\\1" step "${registration}")
      set(record ${GENERATED_DIR}/${step}.files)
      add_custom_command(
        OUTPUT ${record}
        COMMAND contentgen --manifest ${MANIFEST} --record ${record} ${GAME_DIR} ${step}
        COMMAND ${Python3_EXECUTABLE} ${CMAKE_SOURCE_DIR}/cmake/step_inputs.py --nm ${CMAKE_NM}
                --depfile ${GENERATED_DIR}/${step}.d --target ${record} --step-source ${source_name}
                --also ${MANIFEST} --also ${CONTENTGEN_MAIN} --also-listed ${record}.inputs
                $<TARGET_OBJECTS:contentgen_objects>
        DEPFILE ${GENERATED_DIR}/${step}.d
        DEPENDS ${MANIFEST} ${CMAKE_SOURCE_DIR}/cmake/step_inputs.py
        COMMENT "Drawing ${step}"
        COMMAND_EXPAND_LISTS
        VERBATIM)
      list(APPEND STEP_RECORDS ${record})
      list(APPEND STEP_NAMES ${step})
    endforeach()
  endforeach()
  # A step registered in a way the scan above missed would never run.
  add_custom_command(
    OUTPUT ${GENERATED_DIR}/all.stamp
    COMMAND contentgen --expect-steps ${STEP_NAMES}
    COMMAND ${CMAKE_COMMAND} -E touch ${GENERATED_DIR}/all.stamp
    DEPENDS ${STEP_RECORDS}
    COMMENT "Checking that every generator step ran"
    VERBATIM)
endif()
add_custom_target(game_generated DEPENDS ${GENERATED_DIR}/all.stamp)
# Generated files are written after the copy, which may remove folders.
add_dependencies(game_generated game_authored)
add_custom_target(game_content ALL)
add_dependencies(game_content game_authored game_generated)
