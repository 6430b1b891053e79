# Synthesises every sound description under assets/audio/ into the build tree's assets/audio/ folder,
# where the game's clip library looks for generated sounds.
pkg_check_modules(SOUND_SYNTH_VORBIS REQUIRED IMPORTED_TARGET vorbisenc vorbis ogg)
target_include_directories(sound-synth SYSTEM PRIVATE ${SOUND_SYNTH_VORBIS_INCLUDE_DIRS})
target_link_libraries(sound-synth PRIVATE PkgConfig::SOUND_SYNTH_VORBIS)

file(GLOB_RECURSE sound_descriptions CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/assets/audio/*.json)
set(generated_sounds ${CMAKE_BINARY_DIR}/assets/audio)
if(NOT sound_descriptions)
  return()
endif()
add_custom_command(
  OUTPUT ${generated_sounds}/.synthesised
  COMMAND sound-synth --out ${generated_sounds} ${sound_descriptions}
  COMMAND ${CMAKE_COMMAND} -E touch ${generated_sounds}/.synthesised
  DEPENDS sound-synth ${sound_descriptions}
  COMMENT "Synthesising sounds and music"
  VERBATIM)
add_custom_target(sounds ALL DEPENDS ${generated_sounds}/.synthesised)
