# The German help pages are compiled into the program.
qt_add_resources(pipalon_ui pipalon_help
  PREFIX /help
  BASE app/help
  FILES
    app/help/index.html
    app/help/hauptfenster.html
    app/help/elemente.html
    app/help/tabelle.html
    app/help/medien.html
    app/help/rechner.html
    app/help/kennlinie.html
    app/help/rohrabmessungen.html
    app/help/kvwert.html
    app/help/kommandozeile.html
    app/help/verifikation.html)

# The element pictures (<number>.bmp, 105 x 105) and the chooser's button glyphs (SBnn.bmp,
# 25 x 25) are drawn at build time beside the executable; no bitmaps are kept in the sources.
add_executable(element_pictures app/pictures/ElementPictures.cpp)
target_link_libraries(element_pictures PRIVATE pipalon_core Qt6::Gui)
set(ELEMENT_PICTURES_STAMP ${CMAKE_CURRENT_BINARY_DIR}/element_pictures.stamp)
add_custom_command(
  OUTPUT ${ELEMENT_PICTURES_STAMP}
  COMMAND ${CMAKE_COMMAND} -E env QT_QPA_PLATFORM=offscreen
          $<TARGET_FILE:element_pictures> $<TARGET_FILE_DIR:pipalon>
  COMMAND ${CMAKE_COMMAND} -E touch ${ELEMENT_PICTURES_STAMP}
  DEPENDS element_pictures
  COMMENT "Drawing the element pictures and button glyphs"
  VERBATIM)
add_custom_target(pipalon_element_pictures ALL DEPENDS ${ELEMENT_PICTURES_STAMP})
# The windows load them at run time, so everything built on the windows (program, window tests)
# brings them along.
add_dependencies(pipalon_ui pipalon_element_pictures)
