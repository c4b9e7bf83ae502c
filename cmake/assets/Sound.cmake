# The music, the effects and the voice, from assets/sound/.

set(sources ${ASSET_SOURCE_DIR}/sound)
set(sounds ${ASSET_OUTPUT_DIR}/Assets/audio/sounds)
set(modules ${ASSET_TOOLS_DIR}/art/tool.py ${ASSET_TOOLS_DIR}/sound/audio.py)

find_file(ASSET_SOUND_FONT TimGM6mb.sf2 PATHS /usr/share/sounds/sf2 REQUIRED)

function(add_music score track)
    set(output "${ASSET_OUTPUT_DIR}/Game-Assets/audio/music/background/${track}")
    add_asset(OUTPUT ${output} TOOL make_music.py ${sources}/music/${score} ${ASSET_SOUND_FONT} ${output}
              DEPENDS ${sources}/music/${score} ${modules})
endfunction()

add_music(menus.abc "01 - Quibbleton Game Pack II - Strange Land 2.mp3")
add_music(levels.abc "06 - Quibbleton Game Pack II - The Enchanted Mansion.mp3")

# effects/<path>.py becomes <path>.mp3, unless the name has an ending of its own.
file(GLOB_RECURSE recipes CONFIGURE_DEPENDS RELATIVE ${sources}/effects ${sources}/effects/*.py)
foreach(recipe IN LISTS recipes)
    cmake_path(REMOVE_EXTENSION recipe LAST_ONLY OUTPUT_VARIABLE effect)
    cmake_path(HAS_EXTENSION effect has_ending)
    if(NOT has_ending)
        string(APPEND effect .mp3)
    endif()
    add_asset(OUTPUT ${sounds}/${effect} TOOL make_effect.py ${sources}/effects/${recipe} ${sounds}/${effect}
              DEPENDS ${sources}/effects/${recipe} ${modules} ${ASSET_TOOLS_DIR}/sound/synth.py)
endforeach()

# One rule makes all the lines, because the synthesiser is slow to start. The tool itself skips what is up to date.
add_asset(OUTPUT ${sounds}/duration.json
          TOOL make_voice.py ${sources}/voice.txt ${sources}/recordings ${sounds} ${ASSET_WORK_DIR}/voice
          DEPENDS ${sources}/voice.txt ${modules}
          DEPFILE ${ASSET_WORK_DIR}/voice/lines.d)
