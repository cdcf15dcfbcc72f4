/*
 * Brings up an OpenGL ES 3.0 context through EGL and holds its handles for the object's lifetime.
 * The constructor picks a display, then a config, then a context and, off the surfaceless path, a
 * one-pixel pbuffer; each step uses the handles of those before it, and a step that fails throws
 * through Fail. The context ends up current on the constructing thread, so the object belongs to
 * that thread until the destructor unbinds it.
 */
#include "engine/render/HeadlessContext.h"

#include <EGL/egl.h>
#include <EGL/eglext.h>
#include <GLES3/gl3.h>
#include <fmt/format.h>

#include <stdexcept>
#include <string_view>

namespace Engine::Render {

namespace {

[[noreturn]] void Fail(std::string_view step) {
    // EGL reports only on the latest call made on this thread, so Fail has to come straight after
    // the call that failed.
    throw std::runtime_error(fmt::format("no headless OpenGL ES 3.0 context: {} failed (EGL error 0x{:x})", step,
                                         static_cast<unsigned>(eglGetError())));
}

}  // namespace

struct HeadlessContext::Egl {
    EGLDisplay display = EGL_NO_DISPLAY;
    EGLContext context = EGL_NO_CONTEXT;
    EGLSurface surface = EGL_NO_SURFACE;
};

HeadlessContext::HeadlessContext() : egl(std::make_unique<Egl>()) {
    // Mesa's surfaceless platform needs no display server; where it is missing, the default display with a tiny
    // pbuffer does the same job.
    auto getPlatformDisplay =
        reinterpret_cast<PFNEGLGETPLATFORMDISPLAYEXTPROC>(eglGetProcAddress("eglGetPlatformDisplayEXT"));
    // With no display given, this asks for the client extensions; null comes back where EGL has no
    // such query.
    const char* extensions = eglQueryString(EGL_NO_DISPLAY, EGL_EXTENSIONS);
    bool surfaceless = getPlatformDisplay && extensions &&
                       std::string_view(extensions).find("EGL_MESA_platform_surfaceless") != std::string_view::npos;
    egl->display = surfaceless ? getPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr)
                               : eglGetDisplay(EGL_DEFAULT_DISPLAY);
    if (egl->display == EGL_NO_DISPLAY || !eglInitialize(egl->display, nullptr, nullptr)) {
        Fail("eglInitialize");
    }
    if (!eglBindAPI(EGL_OPENGL_ES_API)) {
        Fail("eglBindAPI");
    }
    // The explicit 0 asks for no surface support at all; were the surface type left out, EGL would
    // demand window support.
    const EGLint configAttributes[] = {EGL_RENDERABLE_TYPE, EGL_OPENGL_ES3_BIT, EGL_SURFACE_TYPE,
                                       surfaceless ? 0 : EGL_PBUFFER_BIT, EGL_NONE};
    EGLConfig config = nullptr;
    EGLint count = 0;
    // Finding no match is no error to EGL, so the count is tested too; the message then shows
    // 0x3000, EGL's success code.
    if (!eglChooseConfig(egl->display, configAttributes, &config, 1, &count) || count == 0) {
        Fail("eglChooseConfig");
    }
    const EGLint contextAttributes[] = {EGL_CONTEXT_MAJOR_VERSION, 3, EGL_CONTEXT_MINOR_VERSION, 0, EGL_NONE};
    egl->context = eglCreateContext(egl->display, config, EGL_NO_CONTEXT, contextAttributes);
    if (egl->context == EGL_NO_CONTEXT) {
        Fail("eglCreateContext");
    }
    if (!surfaceless) {
        const EGLint pbufferAttributes[] = {EGL_WIDTH, 1, EGL_HEIGHT, 1, EGL_NONE};
        egl->surface = eglCreatePbufferSurface(egl->display, config, pbufferAttributes);
        if (egl->surface == EGL_NO_SURFACE) {
            Fail("eglCreatePbufferSurface");
        }
    }
    if (!eglMakeCurrent(egl->display, egl->surface, egl->surface, egl->context)) {
        Fail("eglMakeCurrent");
    }
}

HeadlessContext::~HeadlessContext() {
    // EGL puts off destroying a context or surface that is still current, so both are unbound
    // first.
    eglMakeCurrent(egl->display, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
    if (egl->surface != EGL_NO_SURFACE) {
        eglDestroySurface(egl->display, egl->surface);
    }
    eglDestroyContext(egl->display, egl->context);
    // The display stays initialised for the next context: terminating it unloads the driver, which leaves some of
    // its memory behind where no one can reach it.
    eglReleaseThread();
}

const char* HeadlessContext::Renderer() const {
    return reinterpret_cast<const char*>(glGetString(GL_RENDERER));
}

}  // namespace Engine::Render
