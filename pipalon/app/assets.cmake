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
    app/help/kennlinie.html)
