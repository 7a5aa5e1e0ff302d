# The German help pages are compiled into the program.
qt_add_resources(pipalon_ui pipalon_help
  PREFIX /help
  BASE app/help
  FILES app/help/index.html)
