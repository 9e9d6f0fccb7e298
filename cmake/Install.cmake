# The program reads its data files from beside itself, so both go into a folder of their own and
# bin/ gets a link.
include(GNUInstallDirs)

set(home ${CMAKE_INSTALL_LIBEXECDIR}/tallyo)
install(TARGETS tallyo DESTINATION ${home})
install(DIRECTORY assets/data DESTINATION ${home}/assets)

file(RELATIVE_PATH program ${CMAKE_INSTALL_FULL_BINDIR} ${CMAKE_INSTALL_FULL_LIBEXECDIR}/tallyo/tallyo)
file(MAKE_DIRECTORY ${PROJECT_BINARY_DIR}/install)
file(CREATE_LINK ${program} ${PROJECT_BINARY_DIR}/install/tallyo SYMBOLIC)
install(FILES ${PROJECT_BINARY_DIR}/install/tallyo TYPE BIN)

# The rescue of a damaged file, which finds its table of pages beside itself.
install(PROGRAMS src/rescue/tallyo-rescue DESTINATION ${home})
install(TARGETS tallyo-pages DESTINATION ${home})
file(CREATE_LINK ${program}-rescue ${PROJECT_BINARY_DIR}/install/tallyo-rescue SYMBOLIC)
install(FILES ${PROJECT_BINARY_DIR}/install/tallyo-rescue TYPE BIN)

install(FILES assets/tallyo.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES assets/icons/tallyo114.png DESTINATION ${CMAKE_INSTALL_DATADIR}/pixmaps
        RENAME tallyo.png)
