# nuri_bridge: HPlatformAddon and the bridge seam, engine-free so the economy can call it.
add_library(nuri_bridge STATIC
    HPlatformAddon.cpp
    PlatformBridge.cpp
)

# nuri_native: what the native entry points do. It reads AppManager, and nuri_appcore links
# nuri_bridge, so it stays out of nuri_bridge.
add_library(nuri_native STATIC
    NativeCallbacks.cpp
)
target_link_libraries(nuri_native PUBLIC nuri_appcore nuri_bridge)

# nuri_desktop_bridge: the desktop stand-in for the Java part.
add_library(nuri_desktop_bridge STATIC
    desktop/DesktopBridge.cpp
)
target_link_libraries(nuri_desktop_bridge PUBLIC nuri_native nuri_bridge)
target_compile_definitions(nuri_desktop_bridge PRIVATE NURI_VERSION="${PROJECT_VERSION}")

# The JDK that javac belongs to gives jni.h, and libjvm for the tests that start a VM. Taking
# it from javac keeps the headers, the VM and the compiled test classes of one version.
find_program(NURI_JAVAC javac)
if(NURI_JAVAC)
  file(REAL_PATH "${NURI_JAVAC}" nuri_javac_real)
  get_filename_component(nuri_java_home "${nuri_javac_real}" DIRECTORY)
  get_filename_component(nuri_java_home "${nuri_java_home}" DIRECTORY)
  find_path(NURI_JNI_INCLUDE_DIR jni.h HINTS "${nuri_java_home}/include" NO_DEFAULT_PATH)
  find_library(NURI_JVM_LIBRARY jvm HINTS "${nuri_java_home}/lib/server" NO_DEFAULT_PATH)
endif()

# nuri_jni: the JNI bridge and the exported entry points the Android build ships. The VM is the
# process's own there, so only the headers are needed here.
if(NURI_JNI_INCLUDE_DIR)
  add_library(nuri_jni STATIC
      jni/JniBridge.cpp
      jni/JniEntryPoints.cpp
  )
  target_include_directories(nuri_jni SYSTEM PUBLIC
      ${NURI_JNI_INCLUDE_DIR} ${NURI_JNI_INCLUDE_DIR}/linux)
  target_link_libraries(nuri_jni PUBLIC nuri_native nuri_bridge)
else()
  message(STATUS "No JDK found: the JNI bridge and its test are left out")
endif()
