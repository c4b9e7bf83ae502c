include(GNUInstallDirs)

# The game looks for its assets beside its executable, so the two stay together and a link puts it on the path.
set(game_folder ${CMAKE_INSTALL_LIBDIR}/pivot-puzzle)
install(TARGETS pivot-puzzle RUNTIME DESTINATION ${game_folder})
install(DIRECTORY ${ASSET_OUTPUT_DIR}/ DESTINATION ${game_folder}/assets)

file(RELATIVE_PATH link_target /${CMAKE_INSTALL_BINDIR} /${game_folder}/pivot-puzzle)
file(MAKE_DIRECTORY ${PROJECT_BINARY_DIR}/link)
file(CREATE_LINK ${link_target} ${PROJECT_BINARY_DIR}/link/pivot-puzzle SYMBOLIC)
install(FILES ${PROJECT_BINARY_DIR}/link/pivot-puzzle TYPE BIN)

install(FILES assets/pivot-puzzle.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${ASSET_OUTPUT_DIR}/icon.png DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/256x256/apps
        RENAME pivot-puzzle.png)
install(FILES README.md docs/licences.md TYPE DOC)
