// Loading cairo and fontconfig at run time with the dynamic loader. Each
// function the program calls is defined here under cairo's own name, checked
// against cairo's declaration, and passes its arguments to the library's.
#include "sky_tool/cairo_library.h"

#include <cairo-pdf.h>
#include <cairo-svg.h>
#include <cairo.h>
#include <dlfcn.h>
#include <fontconfig/fontconfig.h>

#include <cstdio>
#include <cstdlib>

namespace {

// The libraries' run-time names (their sonames), as the system installs them.
constexpr const char* kCairoName = "libcairo.so.2";
constexpr const char* kFontconfigName = "libfontconfig.so.1";

// Every cairo function the program calls: its result, name, parameters and
// the arguments passed on.
// clang-format off
#define CELOVINE_CAIRO_FUNCTIONS(X) \
    X(void, cairo_arc, (cairo_t* cr, double x, double y, double r, double from, double to), (cr, x, y, r, from, to)) \
    X(void, cairo_arc_negative, (cairo_t* cr, double x, double y, double r, double from, double to), (cr, x, y, r, from, to)) \
    X(void, cairo_clip, (cairo_t* cr), (cr)) \
    X(void, cairo_close_path, (cairo_t* cr), (cr)) \
    X(cairo_t*, cairo_create, (cairo_surface_t* target), (target)) \
    X(void, cairo_debug_reset_static_data, (void), ()) \
    X(void, cairo_destroy, (cairo_t* cr), (cr)) \
    X(void, cairo_fill, (cairo_t* cr), (cr)) \
    X(void, cairo_fill_preserve, (cairo_t* cr), (cr)) \
    X(cairo_font_options_t*, cairo_font_options_create, (void), ()) \
    X(void, cairo_font_options_destroy, (cairo_font_options_t* o), (o)) \
    X(void, cairo_font_options_set_hint_metrics, (cairo_font_options_t* o, cairo_hint_metrics_t m), (o, m)) \
    X(void, cairo_font_options_set_hint_style, (cairo_font_options_t* o, cairo_hint_style_t s), (o, s)) \
    X(cairo_surface_t*, cairo_image_surface_create, (cairo_format_t f, int width, int height), (f, width, height)) \
    X(void, cairo_line_to, (cairo_t* cr, double x, double y), (cr, x, y)) \
    X(void, cairo_move_to, (cairo_t* cr, double x, double y), (cr, x, y)) \
    X(void, cairo_new_path, (cairo_t* cr), (cr)) \
    X(void, cairo_new_sub_path, (cairo_t* cr), (cr)) \
    X(void, cairo_paint, (cairo_t* cr), (cr)) \
    X(cairo_surface_t*, cairo_pdf_surface_create_for_stream, (cairo_write_func_t w, void* c, double width, double height), (w, c, width, height)) \
    X(void, cairo_pdf_surface_set_metadata, (cairo_surface_t* s, cairo_pdf_metadata_t m, const char* text), (s, m, text)) \
    X(void, cairo_rectangle, (cairo_t* cr, double x, double y, double width, double height), (cr, x, y, width, height)) \
    X(void, cairo_restore, (cairo_t* cr), (cr)) \
    X(void, cairo_rotate, (cairo_t* cr, double angle), (cr, angle)) \
    X(void, cairo_save, (cairo_t* cr), (cr)) \
    X(void, cairo_scale, (cairo_t* cr, double x, double y), (cr, x, y)) \
    X(void, cairo_select_font_face, (cairo_t* cr, const char* family, cairo_font_slant_t s, cairo_font_weight_t w), (cr, family, s, w)) \
    X(void, cairo_set_dash, (cairo_t* cr, const double* dashes, int count, double offset), (cr, dashes, count, offset)) \
    X(void, cairo_set_font_options, (cairo_t* cr, const cairo_font_options_t* o), (cr, o)) \
    X(void, cairo_set_font_size, (cairo_t* cr, double size), (cr, size)) \
    X(void, cairo_set_line_cap, (cairo_t* cr, cairo_line_cap_t cap), (cr, cap)) \
    X(void, cairo_set_line_join, (cairo_t* cr, cairo_line_join_t join), (cr, join)) \
    X(void, cairo_set_line_width, (cairo_t* cr, double width), (cr, width)) \
    X(void, cairo_set_source_rgb, (cairo_t* cr, double r, double g, double b), (cr, r, g, b)) \
    X(void, cairo_show_text, (cairo_t* cr, const char* text), (cr, text)) \
    X(cairo_status_t, cairo_status, (cairo_t* cr), (cr)) \
    X(const char*, cairo_status_to_string, (cairo_status_t status), (status)) \
    X(void, cairo_stroke, (cairo_t* cr), (cr)) \
    X(void, cairo_surface_destroy, (cairo_surface_t* s), (s)) \
    X(void, cairo_surface_finish, (cairo_surface_t* s), (s)) \
    X(void, cairo_surface_flush, (cairo_surface_t* s), (s)) \
    X(cairo_status_t, cairo_surface_status, (cairo_surface_t* s), (s)) \
    X(cairo_status_t, cairo_surface_write_to_png_stream, (cairo_surface_t* s, cairo_write_func_t w, void* c), (s, w, c)) \
    X(cairo_surface_t*, cairo_svg_surface_create_for_stream, (cairo_write_func_t w, void* c, double width, double height), (w, c, width, height)) \
    X(void, cairo_text_extents, (cairo_t* cr, const char* text, cairo_text_extents_t* e), (cr, text, e)) \
    X(void, cairo_translate, (cairo_t* cr, double x, double y), (cr, x, y))
// The fontconfig function the program calls (its font cache given back).
#define CELOVINE_FONTCONFIG_FUNCTIONS(X) \
    X(void, FcFini, (void), ())
// clang-format on

struct Functions {
// One row of the list becomes one pointer member, null until load() fills it. The type comes from
// the header's own declaration, and the :: picks that global function and not the member of the
// same name. Parameters and arguments stand in parentheses in the list so that their commas do not
// split the macro's arguments.
#define CELOVINE_CAIRO_POINTER(result, name, parameters, arguments) decltype(&::name) name = nullptr;
    CELOVINE_CAIRO_FUNCTIONS(CELOVINE_CAIRO_POINTER)
    CELOVINE_FONTCONFIG_FUNCTIONS(CELOVINE_CAIRO_POINTER)
#undef CELOVINE_CAIRO_POINTER
};

// Filled by load() and read through loaded(). After a failed load some pointers may be set and
// others null, so the load's result, not a pointer, tells whether they can be used.
Functions functions;

// Opens a library; nullptr with the reason in failure.
void* openLibrary(const char* name, std::string& failure) {
    // RTLD_NOW resolves the library's function references while it is opened, so an unmet one is
    // reported here and not in the middle of a drawing. RTLD_LOCAL keeps its symbols out of the
    // lookups of libraries loaded later.
    void* handle = dlopen(name, RTLD_NOW | RTLD_LOCAL);
    if (handle == nullptr) {
        // dlerror clears the message it returns, so it is read once and kept. It may also be null,
        // which must not be added to a string.
        const char* why = dlerror();
        failure = std::string("cannot load ") + name + (why ? std::string(": ") + why : "");
    }
    return handle;
}

// Takes one function from the opened library; false naming it when missing.
template <typename Pointer>
bool take(void* handle, const char* library, const char* name, Pointer& pointer, std::string& failure) {
    // The lookup goes through the library's handle, so it finds the library's function. A search
    // of the whole program could find the forwarding function of the same name defined below,
    // which would then call itself.
    pointer = reinterpret_cast<Pointer>(dlsym(handle, name));
    if (pointer == nullptr) failure = std::string(library) + " has no " + name;
    return pointer != nullptr;
}

// The outcome of the one load, kept so that later calls can give the same answer and reason.
struct LoadResult {
    bool loaded = false;
    std::string failure;
};

// Stops at the first library or function that is missing, with the reason for that one. The
// handles are not closed, since the pointers in `functions` lead into the opened libraries and
// would dangle after a dlclose.
LoadResult load() {
    LoadResult result;
    void* cairo = openLibrary(kCairoName, result.failure);
    if (cairo == nullptr) return result;
    void* fontconfig = openLibrary(kFontconfigName, result.failure);
    if (fontconfig == nullptr) return result;
// The first parameter is called result_ because the body uses the local variable `result`; a
// parameter of that name would put the function's return type, such as void, in its place. #name
// gives the text to look up, and the bare name picks the member to fill.
#define CELOVINE_CAIRO_TAKE(result_, name, parameters, arguments) \
    if (!take(cairo, kCairoName, #name, functions.name, result.failure)) return result;
    CELOVINE_CAIRO_FUNCTIONS(CELOVINE_CAIRO_TAKE)
#undef CELOVINE_CAIRO_TAKE
#define CELOVINE_FONTCONFIG_TAKE(result_, name, parameters, arguments) \
    if (!take(fontconfig, kFontconfigName, #name, functions.name, result.failure)) return result;
    CELOVINE_FONTCONFIG_FUNCTIONS(CELOVINE_FONTCONFIG_TAKE)
#undef CELOVINE_FONTCONFIG_TAKE
    result.loaded = true;
    return result;
}

// The functions, loaded on the first call; a drawing that reaches cairo
// without them cannot go on.
const Functions& loaded() {
    // Each forwarding function passes through here. After the first call this costs only the check
    // of the stored result, and the string stays empty.
    std::string failure;
    if (!loadCairo(failure)) {
        std::fprintf(stderr, "celovine-sky: %s\n", failure.c_str());
        // A forwarding function has no way to report the failure: cairo_create, for one, would
        // have to return a context it cannot make.
        std::exit(1);
    }
    return functions;
}

}  // namespace

bool loadCairo(std::string& failure) {
    // A local static is initialised once, even when several threads arrive together. A failure is
    // kept as well, so a library installed during the run is not tried again.
    static const LoadResult result = load();
    // On success the caller's string is left as it was.
    if (!result.loaded) failure = result.failure;
    return result.loaded;
}

extern "C" {
// Makes one forwarding function from a row, for example void cairo_set_line_width(cairo_t* cr,
// double width) { return loaded().cairo_set_line_width(cr, width); }. C++ lets a void function
// return a void expression, so the same macro serves functions with and without a result. A row
// whose result type differs from the header's does not compile.
#define CELOVINE_CAIRO_CALL(result, name, parameters, arguments) \
    result name parameters {                                     \
        return loaded().name arguments;                          \
    }
// A cairo function newly called elsewhere in the program needs its own row in the list, or the
// linker finds no definition for it.
CELOVINE_CAIRO_FUNCTIONS(CELOVINE_CAIRO_CALL)
CELOVINE_FONTCONFIG_FUNCTIONS(CELOVINE_CAIRO_CALL)
#undef CELOVINE_CAIRO_CALL
}
