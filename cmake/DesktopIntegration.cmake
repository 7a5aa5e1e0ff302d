# What makes a program at home on a freedesktop desktop: its icon in the hicolor theme (drawn at
# build time by the program's own picture code), the menu entry, the AppStream metainfo and the
# MIME type of its documents. The files sit in the program's desktop/ folder, named after the
# application id; a test runs the validators over them where these are installed.
set(DESKTOP_ICON_SIZES 16 24 32 48 64 128 256)

function(add_desktop_integration program app_id icon_tool)
  set(icons ${CMAKE_CURRENT_BINARY_DIR}/icons)
  set(outputs)
  foreach(size ${DESKTOP_ICON_SIZES})
    list(APPEND outputs ${icons}/hicolor/${size}x${size}/apps/${app_id}.png)
  endforeach()
  add_custom_command(OUTPUT ${outputs}
    COMMAND ${CMAKE_COMMAND} -E env QT_QPA_PLATFORM=offscreen
            $<TARGET_FILE:${icon_tool}> ${icons} ${app_id} ${DESKTOP_ICON_SIZES}
    DEPENDS ${icon_tool}
    COMMENT "Drawing the ${program} icons"
    VERBATIM)
  add_custom_target(${program}_icons ALL DEPENDS ${outputs})

  set(dir ${CMAKE_CURRENT_SOURCE_DIR}/desktop)
  install(DIRECTORY ${icons}/hicolor DESTINATION ${CMAKE_INSTALL_DATADIR}/icons)
  install(FILES ${dir}/${app_id}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
  install(FILES ${dir}/${app_id}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
  install(FILES ${dir}/${app_id}.mime.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/mime/packages
          RENAME ${app_id}.xml)

  if(BUILD_TESTING)
    add_test(NAME ${program}.desktop_files
             COMMAND bash ${PROJECT_SOURCE_DIR}/cmake/validate-desktop-files.sh
                     ${dir}/${app_id}.desktop ${dir}/${app_id}.metainfo.xml ${dir}/${app_id}.mime.xml)
    set_tests_properties(${program}.desktop_files PROPERTIES LABELS core SKIP_RETURN_CODE 77 TIMEOUT 60)
  endif()
endfunction()
