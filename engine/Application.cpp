/*
 * Keeps one process-wide set of GL context attributes, default-built on first use, behind static
 * accessors.
 */
#include "engine/Application.h"

namespace eng {

namespace {
GLContextAttrs& attrs() {
    static GLContextAttrs a;
    return a;
}
}  // namespace

void Application::setGLContextAttrs(const GLContextAttrs& a) { attrs() = a; }
GLContextAttrs Application::getGLContextAttrs() { return attrs(); }

}  // namespace eng
