# The game asks for fonts by many names (SharedConstants::Font). Each name is a link to one of a few free faces, which
# are copied from their Debian packages into fonts/. docs/licences.md has their terms.

# add_face(<file> <name>...)
function(add_face face)
    string(MAKE_C_IDENTIFIER "FONT_${face}" source)
    find_file(${source} ${face} PATHS /usr/share/fonts REQUIRED NO_DEFAULT_PATH
        PATH_SUFFIXES truetype/andika opentype/dosis truetype/wqy)
    set(copy ${ASSET_OUTPUT_DIR}/fonts/${face})
    add_asset(OUTPUT ${copy} COMMAND ${CMAKE_COMMAND} -E copy ${${source}} ${copy} DEPENDS ${${source}})

    foreach(name IN LISTS ARGN)
        set(link ${ASSET_OUTPUT_DIR}/${name})
        cmake_path(GET link PARENT_PATH folder)
        cmake_path(RELATIVE_PATH copy BASE_DIRECTORY ${folder} OUTPUT_VARIABLE target)
        add_asset(OUTPUT ${link} COMMAND ${CMAKE_COMMAND} -E create_symlink ${target} ${link} DEPENDS ${copy})
    endforeach()
endfunction()

# Numbers, and whatever a child reads.
add_face(Andika-Bold.ttf
    "ArchitectsDaughter.ttf"
    "Arial Bold.ttf"
    "CaveatBrush-Regular.ttf"
    "Chalkboard.ttc"
    "Lato-Black.ttf"
    "Lato-Bold.ttf"
    "PixelSplitter-Bold.ttf"
    "Prototype.ttf"
    "ShadowsIntoLightTwo-Regular.ttf"
    "Ubuntu-B.ttf"
    "Ubuntu-BI.ttf"
    "digital-7.ttf"
    "onboarding-assets/ChildParentTeacher/CaveatBrush-Regular.ttf"
    "ui-assets/SF-Compact-Rounded-Semibold.ttf")

# Longer texts, for grown-ups.
add_face(Andika-Regular.ttf
    "Arial.ttf"
    "Dosis-Regular.ttf"
    "EBGaramond-Regular.ttf"
    "Lato-Regular.ttf"
    "OpenSans-Regular.ttf"
    "Poppins-Regular.ttf"
    "RobotoCondensed-LightItalic.ttf"
    "onboarding-assets/SF-Compact-Display-medium.otf"
    "ui-assets/Rockwell-Regular.ttf"
    "ui-assets/SF-Compact-Rounded-Regular.ttf")

# Titles.
add_face(Dosis-ExtraBold.otf
    "Cabold Comic demo.otf"
    "FontdinerSwanky.ttf"
    "Grinched"
    "ui-assets/MPLUSRounded1c-ExtraBold.ttf")

# Chinese, Japanese and Korean.
add_face(wqy-microhei.ttc
    "NotoSansKO-Regular.otf"
    "SourceHanSerifTC-Bold.otf"
    "YuppySC-Regular.otf")
