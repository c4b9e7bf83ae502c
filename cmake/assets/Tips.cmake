# assets/tips/<name>.json is the tutorial of the maps whose "onboarding" is <name>.

file(GLOB tutorials CONFIGURE_DEPENDS ${ASSET_SOURCE_DIR}/tips/*.json)
foreach(tutorial IN LISTS tutorials)
    cmake_path(GET tutorial FILENAME name)
    set(output ${ASSET_OUTPUT_DIR}/Game-Assets/json/gameSceneTips/${name})
    add_asset(OUTPUT ${output} COMMAND ${CMAKE_COMMAND} -E copy ${tutorial} ${output} DEPENDS ${tutorial})
endforeach()
