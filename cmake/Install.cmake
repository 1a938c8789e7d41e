# `cmake --install` puts the game where a Linux desktop looks for it, under the prefix:
#   bin/morvane2                    the game (it finds its data at ../share/morvane2)
#   share/morvane2/                 the models, sounds, music and icons made by the build
#   share/applications/, share/metainfo/, share/icons/hicolor/   the menu entry
#   share/man/man6/morvane2.6, share/doc/morvane2/LICENSE
include(GNUInstallDirs)
set(MORVANE2_APP_ID org.morvane2.Morvane2)

install(TARGETS morvane2 RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(DIRECTORY ${MORVANE2_DATA_DIR}/x ${MORVANE2_DATA_DIR}/icons DESTINATION ${CMAKE_INSTALL_DATADIR}/morvane2)
# The sounds and music; anything else the data folder gathered while played from the build
# (screenshots, an old save) stays behind.
install(DIRECTORY ${MORVANE2_DATA_DIR}/ DESTINATION ${CMAKE_INSTALL_DATADIR}/morvane2
  FILES_MATCHING PATTERN "*.wav" PATTERN "*.mid" PATTERN "x" EXCLUDE PATTERN "icons" EXCLUDE)

install(FILES linux/${MORVANE2_APP_ID}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES linux/${MORVANE2_APP_ID}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
foreach(size ${MORVANE2_ICON_SIZES})
  install(FILES ${MORVANE2_DATA_DIR}/icons/morvane2-${size}.png
    DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps RENAME morvane2.png)
endforeach()
install(FILES linux/morvane2.6 DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)
install(FILES LICENSE DESTINATION ${CMAKE_INSTALL_DOCDIR})
