# Bakes every score and recipe under assets/audio into ${VARDELLE_ASSET_DIR}/Sound/<name>.ogg and lists
# the clips in VARDELLE_SOUND_FILES.

foreach(tool abc2midi mftext fluidsynth sox)
  find_program(VARDELLE_TOOL_${tool} ${tool} REQUIRED)
endforeach()
find_file(VARDELLE_SOUNDFONT FluidR3Mono_GM.sf3 PATHS /usr/share/sounds/sf3 /usr/share/soundfonts REQUIRED)

file(GLOB_RECURSE audio_sources CONFIGURE_DEPENDS
  "${PROJECT_SOURCE_DIR}/assets/audio/*.abc"
  "${PROJECT_SOURCE_DIR}/assets/audio/*.sox")

set(bake_audio "${PROJECT_SOURCE_DIR}/tools/bake/bake-audio")
set(VARDELLE_SOUND_FILES "")
foreach(source IN LISTS audio_sources)
  get_filename_component(name "${source}" NAME_WE)
  set(clip "${VARDELLE_ASSET_DIR}/Sound/${name}.ogg")
  add_custom_command(
    OUTPUT "${clip}"
    COMMAND "${bake_audio}" "${source}" "${VARDELLE_SOUNDFONT}" "${clip}"
    DEPENDS "${source}" "${bake_audio}" "${PROJECT_SOURCE_DIR}/tools/bake/audio-levels.sh"
    COMMENT "Baking Sound/${name}"
    VERBATIM)
  list(APPEND VARDELLE_SOUND_FILES "${clip}")
endforeach()
