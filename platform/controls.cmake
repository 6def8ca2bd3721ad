# Forms, controls, dialogs, timers and help of the platform layer.
list(APPEND PLATFORM_CONTROL_SOURCES
  form.cpp
  controls.cpp
  dialogs.cpp
  events.cpp
  help.cpp
)
