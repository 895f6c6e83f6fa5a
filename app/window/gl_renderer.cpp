/*
 * Draws a scene of boxes, spheres and capsules with OpenGL into offscreen targets, bends the view
 * where distortion sources lie, and copies the result to the window or to memory. init must
 * succeed once, with a GL context current, before a frame is drawn. drawScene then sizes the
 * targets, clears and fills the scene texture through drawShapes, and has composite write it to
 * the final framebuffer. That framebuffer stays bound afterwards, so later drawing lands on top of
 * the view until readPixels or present takes the picture. The methods share GL's global state, so
 * several of them set or restore masks, bindings and programs for the next one.
 */
#include "window/gl_renderer.hpp"

// Must come before the GL headers: glext.h declares functions such as glCreateShader only when
// this is defined.
#define GL_GLEXT_PROTOTYPES 1
#include <GL/gl.h>
#include <GL/glext.h>

#include <cmath>
#include <numbers>

namespace salvo::window {

namespace {

// Shared by the scene and distortion programs. Attribute locations 0 and 1 must match the ones
// upload() sets. The scaled model matrix leaves normals at other lengths than 1, so both fragment
// shaders normalize them again.
const char* kVertex = R"(#version 330 core
layout(location = 0) in vec3 position;
layout(location = 1) in vec3 normal;
uniform mat4 mvp;
uniform mat4 model;
out vec3 worldPos;
out vec3 worldNormal;
void main() {
    vec4 w = model * vec4(position, 1.0);
    worldPos = w.xyz;
    worldNormal = mat3(model) * normal;
    gl_Position = mvp * vec4(position, 1.0);
}
)";

// A face turned away from the sun keeps 0.45 of its colour, and sunlight adds up to 0.55 times the
// sun colour; towardsSun must have unit length for that. Glowing shapes skip the lighting but
// still fade into the fog. With a density of 0.01, a point 100 units away keeps exp(-1), about 37
// percent, of its own colour.
const char* kFragment = R"(#version 330 core
in vec3 worldPos;
in vec3 worldNormal;
uniform vec4 color;
uniform int glow;
uniform vec3 towardsSun;
uniform vec3 sunColor;
uniform vec3 eye;
uniform vec3 fogColor;
uniform float fogDensity;
out vec4 fragColor;
void main() {
    vec3 c = color.rgb;
    if (glow == 0) {
        vec3 n = normalize(worldNormal);
        float d = max(dot(n, towardsSun), 0.0);
        c = c * (vec3(0.45) + 0.55 * d * sunColor);
    }
    float f = exp(-fogDensity * distance(worldPos, eye));
    fragColor = vec4(mix(fogColor, c, clamp(f, 0.0, 1.0)), color.a);
}
)";

// A distortion source: the sphere's normal seen from the camera, rippling with time, as the shift
// of the view behind it (in the target's red and green).
const char* kDistortionFragment = R"(#version 330 core
in vec3 worldPos;
in vec3 worldNormal;
uniform mat3 viewRotation;
uniform float time;
out vec4 fragColor;
void main() {
    vec3 n = viewRotation * normalize(worldNormal);
    float ripple = 0.5 + 0.5 * sin(worldPos.y * 9.0 + worldPos.x * 5.0 + time * 7.0);
    fragColor = vec4(n.xy * ripple * max(n.z, 0.0), 0.0, 1.0);
}
)";

// The composite: the view, each pixel read from where the distortion target shifts it.
const char* kCompositeVertex = R"(#version 330 core
out vec2 uv;
void main() {
    vec2 p = vec2((gl_VertexID << 1) & 2, gl_VertexID & 2);
    uv = p;
    gl_Position = vec4(p * 2.0 - 1.0, 0.0, 1.0);
}
)";

// The shift is a fraction of the view: a red value of 0.5 at magnitude 1 moves the read by 0.5 *
// 0.04 = 0.02 of the width, about 26 pixels of 1280. Clamping keeps reads near the border inside
// the picture. With `on` at 0 the distortion texture is not used, so it may hold an earlier frame
// or have no storage yet.
const char* kCompositeFragment = R"(#version 330 core
in vec2 uv;
uniform sampler2D view;
uniform sampler2D distortion;
uniform float magnitude;
uniform int on;
out vec4 fragColor;
void main() {
    vec2 shift = on != 0 ? texture(distortion, uv).rg * magnitude * 0.04 : vec2(0.0);
    fragColor = vec4(texture(view, clamp(uv + shift, vec2(0.0), vec2(1.0))).rgb, 1.0);
}
)";

// Column-major 4 x 4.
struct Mat4 {
    // Starts as the identity. The element at a column and row is m[column * 4 + row], so the
    // translation sits in m[12] to m[14].
    float m[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};
};

// The product a * b: applied to a point, b acts first and a second. Swapping the arguments changes
// the result, which is why callers pass the projection before the view and the view-projection
// before the model.
Mat4 mul(const Mat4& a, const Mat4& b) {
    Mat4 r;
    for (int c = 0; c < 4; ++c)
        for (int row = 0; row < 4; ++row) {
            float s = 0;
            for (int k = 0; k < 4; ++k) s += a.m[k * 4 + row] * b.m[c * 4 + k];
            r.m[c * 4 + row] = s;
        }
    return r;
}

// Rotation, then scale along the rotated axes, then the position.
Mat4 model(Vec3 pos, Quat rot, Vec3 scale) {
    // Each rotated and scaled axis becomes one column, and the position becomes the fourth. The
    // literal below therefore reads column by column, not row by row.
    Vec3 ax = rot * Vec3{scale.x, 0, 0}, ay = rot * Vec3{0, scale.y, 0}, az = rot * Vec3{0, 0, scale.z};
    Mat4 r;
    float v[16] = {ax.x, ax.y, ax.z, 0, ay.x, ay.y, ay.z, 0, az.x, az.y, az.z, 0, pos.x, pos.y, pos.z, 1};
    for (int i = 0; i < 16; ++i) r.m[i] = v[i];
    return r;
}

// The camera looks along its +z; clip w is the distance along it.
Mat4 viewProjection(const SceneView& v, float aspect) {
    // The view matrix undoes the camera: the inverse rotation of each world axis gives a column,
    // and the negated eye, rotated the same way, gives the translation, so the eye itself lands on
    // the origin.
    Quat inv = v.eyeRotation.inverse();
    Vec3 cx = inv * Vec3{1, 0, 0}, cy = inv * Vec3{0, 1, 0}, cz = inv * Vec3{0, 0, 1};
    Vec3 t = inv * (v.eye * -1.0f);
    Mat4 view;
    float vv[16] = {cx.x, cx.y, cx.z, 0, cy.x, cy.y, cy.z, 0, cz.x, cz.y, cz.z, 0, t.x, t.y, t.z, 1};
    for (int i = 0; i < 16; ++i) view.m[i] = vv[i];
    // The field of view is the vertical one, in degrees: 90 gives f = 1 / tan(45°) = 1. Dividing
    // by the aspect below applies it to the width without stretching the picture.
    float f = 1.0f / std::tan(v.fieldOfView * 0.5f * std::numbers::pi_v<float> / 180.0f);
    // Keeps near above zero and far at least 0.1 beyond it, since the matrix divides by their
    // difference.
    float n = std::max(0.01f, v.nearClip), fa = std::max(n + 0.1f, v.farClip);
    Mat4 p;
    // Maps near to depth -1 and far to +1 after the divide by w. With near 1 and far 3 the two
    // depth terms are 2 and -3: z = 1 gives (2 - 3) / 1 = -1, and z = 3 gives (6 - 3) / 3 = 1.
    float pp[16] = {
        f / aspect, 0, 0, 0, 0, f, 0, 0, 0, 0, (fa + n) / (fa - n), 1, 0, 0, -2 * fa * n / (fa - n), 0};
    for (int i = 0; i < 16; ++i) p.m[i] = pp[i];
    return mul(p, view);
}

// Appends one vertex as six floats, position then normal. upload() relies on this layout for its
// stride, its offsets and its vertex count.
void push(std::vector<float>& out, Vec3 p, Vec3 n) {
    out.insert(out.end(), {p.x, p.y, p.z, n.x, n.y, n.z});
}

// Unit cube centred on the origin, one normal per face.
std::vector<float> cubeVertices() {
    std::vector<float> v;
    const Vec3 normals[6] = {{1, 0, 0}, {-1, 0, 0}, {0, 1, 0}, {0, -1, 0}, {0, 0, 1}, {0, 0, -1}};
    for (Vec3 n : normals) {
        // Picks an axis at right angles to the normal: x for the top and bottom faces, y for the
        // other four. The cross product then gives the second direction in the face's plane.
        Vec3 a = std::fabs(n.y) > 0.5f ? Vec3{1, 0, 0} : Vec3{0, 1, 0};
        Vec3 b = cross(n, a);
        Vec3 c = n * 0.5f;
        // The corners go round the face in order, so that the triangles 0 1 2 and 0 2 3 share a
        // diagonal and cover it. Six faces give 36 vertices.
        Vec3 p[4] = {c + (a + b) * -0.5f, c + (a - b) * 0.5f, c + (a + b) * 0.5f, c + (b - a) * 0.5f};
        for (int i : {0, 1, 2, 0, 2, 3}) push(v, p[i], n);
    }
    return v;
}

// Unit-radius sphere.
std::vector<float> sphereVertices() {
    std::vector<float> v;
    constexpr int kRings = 12, kSegments = 18;
    // The point at a ring, counted from the top pole (0) to the bottom one (kRings), and a segment
    // around the y axis.
    auto at = [](int ring, int seg) {
        float th = std::numbers::pi_v<float> * static_cast<float>(ring) / kRings;
        float ph = 2 * std::numbers::pi_v<float> * static_cast<float>(seg) / kSegments;
        return Vec3{std::sin(th) * std::cos(ph), std::cos(th), std::sin(th) * std::sin(ph)};
    };
    for (int r = 0; r < kRings; ++r)
        for (int s = 0; s < kSegments; ++s) {
            Vec3 q[4] = {at(r, s), at(r + 1, s), at(r + 1, s + 1), at(r, s + 1)};
            // On a unit sphere the position is also the normal. In the first and last rings two
            // corners meet at the pole, so one of the two triangles collapses and the other closes
            // the cap.
            for (int i : {0, 1, 2, 0, 2, 3}) push(v, q[i], q[i]);
        }
    return v;
}

// Unit-radius open cylinder of height 1 along y, centred on the origin.
std::vector<float> cylinderVertices() {
    std::vector<float> v;
    constexpr int kSegments = 18;
    for (int s = 0; s < kSegments; ++s) {
        auto dir = [](int i) {
            float ph = 2 * std::numbers::pi_v<float> * static_cast<float>(i) / kSegments;
            return Vec3{std::cos(ph), 0, std::sin(ph)};
        };
        Vec3 a = dir(s), b = dir(s + 1);
        Vec3 q[4] = {a + Vec3{0, -0.5f, 0}, b + Vec3{0, -0.5f, 0}, b + Vec3{0, 0.5f, 0},
                     a + Vec3{0, 0.5f, 0}};
        // The normals are horizontal and shared with the neighbouring segment, so the side is
        // shaded as round. The ends have no faces; a capsule's spheres cover them.
        Vec3 n[4] = {a, b, b, a};
        for (int i : {0, 1, 2, 0, 2, 3}) push(v, q[i], n[i]);
    }
    return v;
}

// Returns the shader, or 0 on failure with the start of GL's log in `error`, which may be null.
// Nothing is left behind on failure.
unsigned compile(GLenum kind, const char* source, std::string* error) {
    unsigned s = glCreateShader(kind);
    glShaderSource(s, 1, &source, nullptr);
    glCompileShader(s);
    int ok = 0;
    glGetShaderiv(s, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        char log[1024];
        glGetShaderInfoLog(s, sizeof log, nullptr, log);
        if (error) *error = std::string("shader does not compile: ") + log;
        glDeleteShader(s);
        return 0;
    }
    return s;
}

// Builds a program from two sources, or returns 0 with the reason in `error`. The fragment shader
// is compiled only once the vertex shader has succeeded, so the message of the first failure is
// not overwritten.
unsigned link(const char* vertex, const char* fragment, std::string* error) {
    unsigned vs = compile(GL_VERTEX_SHADER, vertex, error);
    unsigned fs = vs ? compile(GL_FRAGMENT_SHADER, fragment, error) : 0;
    if (!vs || !fs) {
        if (vs) glDeleteShader(vs);
        return 0;
    }
    unsigned program = glCreateProgram();
    glAttachShader(program, vs);
    glAttachShader(program, fs);
    glLinkProgram(program);
    // Attached shaders are only marked for deletion here; GL frees them together with the program.
    glDeleteShader(vs);
    glDeleteShader(fs);
    int ok = 0;
    glGetProgramiv(program, GL_LINK_STATUS, &ok);
    if (!ok) {
        if (error) *error = "shader program does not link";
        glDeleteProgram(program);
        return 0;
    }
    return program;
}

// A texture of that size and format, sampled linearly and clamped at its edges.
void textureStorage(unsigned texture, GLint internal, GLenum format, GLenum type, int width, int height) {
    glBindTexture(GL_TEXTURE_2D, texture);
    // Allocates without filling: the contents are undefined until something is drawn into the
    // texture. Calling this again on the same texture replaces its storage.
    glTexImage2D(GL_TEXTURE_2D, 0, internal, width, height, 0, format, type, nullptr);
    // Needed, not just a matter of looks: GL's default minifying filter expects mipmaps, and with
    // only level 0 present the texture would be incomplete and could not be sampled.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glBindTexture(GL_TEXTURE_2D, 0);
}

}  // namespace

// Needs the GL context still current. Handles that are zero are skipped, so this also cleans up
// after an init that stopped halfway with some programs linked.
GlRenderer::~GlRenderer() {
    for (Mesh* m : {&cube_, &sphere_, &cylinder_}) {
        if (m->vbo) glDeleteBuffers(1, &m->vbo);
        if (m->vao) glDeleteVertexArrays(1, &m->vao);
    }
    for (unsigned p : {program_, distortionProgram_, compositeProgram_})
        if (p) glDeleteProgram(p);
    if (emptyVao_) glDeleteVertexArrays(1, &emptyVao_);
    for (unsigned f : {fbo_, sceneFbo_, distortionFbo_})
        if (f) glDeleteFramebuffers(1, &f);
    for (unsigned t : {sceneTex_, distortionTex_})
        if (t) glDeleteTextures(1, &t);
    if (colorRb_) glDeleteRenderbuffers(1, &colorRb_);
    if (depthRb_) glDeleteRenderbuffers(1, &depthRb_);
}

// Each program is linked only if the one before it succeeded, so `error` keeps the first failure
// and testing the last program covers all three. A false return comes before any mesh is uploaded,
// and the renderer must not draw then.
bool GlRenderer::init(std::string* error) {
    program_ = link(kVertex, kFragment, error);
    distortionProgram_ = program_ ? link(kVertex, kDistortionFragment, error) : 0;
    compositeProgram_ = distortionProgram_ ? link(kCompositeVertex, kCompositeFragment, error) : 0;
    if (!compositeProgram_) return false;
    dMvp_ = glGetUniformLocation(distortionProgram_, "mvp");
    dModel_ = glGetUniformLocation(distortionProgram_, "model");
    dViewRotation_ = glGetUniformLocation(distortionProgram_, "viewRotation");
    dTime_ = glGetUniformLocation(distortionProgram_, "time");
    cMagnitude_ = glGetUniformLocation(compositeProgram_, "magnitude");
    cOn_ = glGetUniformLocation(compositeProgram_, "on");
    // glUniform1i writes to the program in use, hence the switch. A program keeps its uniforms, so
    // assigning the view to texture unit 0 and the distortion to unit 1 is done once; composite()
    // must bind its textures to those same units.
    glUseProgram(compositeProgram_);
    glUniform1i(glGetUniformLocation(compositeProgram_, "view"), 0);
    glUniform1i(glGetUniformLocation(compositeProgram_, "distortion"), 1);
    glUseProgram(0);
    // The composite's triangle comes from the vertex index alone; core GL still wants an array.
    glGenVertexArrays(1, &emptyVao_);
    uMvp_ = glGetUniformLocation(program_, "mvp");
    uModel_ = glGetUniformLocation(program_, "model");
    uColor_ = glGetUniformLocation(program_, "color");
    uGlow_ = glGetUniformLocation(program_, "glow");
    uSun_ = glGetUniformLocation(program_, "towardsSun");
    uSunColor_ = glGetUniformLocation(program_, "sunColor");
    uEye_ = glGetUniformLocation(program_, "eye");
    uFog_ = glGetUniformLocation(program_, "fogColor");
    uFogDensity_ = glGetUniformLocation(program_, "fogDensity");
    cube_ = upload(cubeVertices());
    sphere_ = upload(sphereVertices());
    cylinder_ = upload(cylinderVertices());
    return true;
}

// Copies the vertices into a GL buffer; the vector may go afterwards. The vertex array records the
// layout and the buffer, so drawing needs only the array bound.
GlRenderer::Mesh GlRenderer::upload(const std::vector<float>& vertices) {
    Mesh m;
    glGenVertexArrays(1, &m.vao);
    glGenBuffers(1, &m.vbo);
    glBindVertexArray(m.vao);
    glBindBuffer(GL_ARRAY_BUFFER, m.vbo);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(float)), vertices.data(),
                 GL_STATIC_DRAW);
    glEnableVertexAttribArray(0);
    // glVertexAttribPointer takes the buffer bound at this moment, so the buffer must be bound
    // first. A vertex spans 24 bytes, with the position at byte 0 and the normal at byte 12.
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, 6 * sizeof(float), nullptr);
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, 6 * sizeof(float),
                          reinterpret_cast<void*>(3 * sizeof(float)));
    glBindVertexArray(0);
    // Six floats make a vertex: the cube's 216 floats count as 36.
    m.count = static_cast<int>(vertices.size() / 6);
    return m;
}

// Does nothing when the size is unchanged, so it can run every frame. The GL objects are created
// on the first call and only get new storage later, which discards the previous picture.
void GlRenderer::resize(int width, int height) {
    if (fbo_ && width == width_ && height == height_) return;
    if (!fbo_) {
        glGenFramebuffers(1, &fbo_);
        glGenFramebuffers(1, &sceneFbo_);
        glGenFramebuffers(1, &distortionFbo_);
        glGenRenderbuffers(1, &colorRb_);
        glGenRenderbuffers(1, &depthRb_);
        glGenTextures(1, &sceneTex_);
        glGenTextures(1, &distortionTex_);
    }
    width_ = width;
    height_ = height;
    // The view is drawn into a texture the composite reads; the composite, the user interface and
    // the overlay go to the final target that screenshots read and the window shows.
    textureStorage(sceneTex_, GL_RGBA8, GL_RGBA, GL_UNSIGNED_BYTE, width, height);
    // Depth and stencil share one buffer, attached to the scene target only. The stencil carries
    // the outline marks; the final target needs neither, since the composite draws without a depth
    // test.
    glBindRenderbuffer(GL_RENDERBUFFER, depthRb_);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH24_STENCIL8, width, height);
    glBindFramebuffer(GL_FRAMEBUFFER, sceneFbo_);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, sceneTex_, 0);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, depthRb_);
    glBindRenderbuffer(GL_RENDERBUFFER, colorRb_);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, width, height);
    glBindFramebuffer(GL_FRAMEBUFFER, fbo_);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, colorRb_);
    // Forgets the distortion size, so the next frame with sources allocates that target afresh;
    // composite() asks for at least 1 by 1, which cannot match 0.
    distortionWidth_ = distortionHeight_ = 0;
}

void GlRenderer::resizeDistortion(int width, int height) {
    if (width == distortionWidth_ && height == distortionHeight_) return;
    distortionWidth_ = width;
    distortionHeight_ = height;
    // Float channels are needed because shifts point both ways and add up: an unsigned 8-bit
    // format would cut negative values to 0 and sums to 1.
    textureStorage(distortionTex_, GL_RG16F, GL_RG, GL_FLOAT, width, height);
    glBindFramebuffer(GL_FRAMEBUFFER, distortionFbo_);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, distortionTex_, 0);
}

// Expects the scene program in use, as the uniforms go to whichever program is current. Both
// matrices are 16 floats in column order and `color` is four floats; the vertex array is left
// bound.
void GlRenderer::drawMesh(const Mesh& m, const float* modelM, const float* viewProj, const float* color,
                          bool glow) const {
    Mat4 md, vp;
    for (int i = 0; i < 16; ++i) {
        md.m[i] = modelM[i];
        vp.m[i] = viewProj[i];
    }
    Mat4 mvp = mul(vp, md);
    glUniformMatrix4fv(uMvp_, 1, GL_FALSE, mvp.m);
    glUniformMatrix4fv(uModel_, 1, GL_FALSE, md.m);
    glUniform4fv(uColor_, 1, color);
    glUniform1i(uGlow_, glow ? 1 : 0);
    glBindVertexArray(m.vao);
    glDrawArrays(GL_TRIANGLES, 0, m.count);
}

// Draws one whole frame. Without a camera the shapes are skipped but the composite still runs, so
// the picture is the plain sky colour. A size of zero or less becomes 1, which also keeps the
// aspect ratio from dividing by zero.
void GlRenderer::drawScene(const SceneView& v, int width, int height) {
    resize(std::max(1, width), std::max(1, height));
    glBindFramebuffer(GL_FRAMEBUFFER, sceneFbo_);
    glViewport(0, 0, width_, height_);
    // glClear obeys the scissor box and the depth and stencil masks. Whatever drew before may have
    // left them restricted, and parts of the last frame would then survive the clear.
    glDisable(GL_SCISSOR_TEST);
    glClearColor(v.sky.r, v.sky.g, v.sky.b, 1.0f);
    glClearStencil(0);
    glDepthMask(GL_TRUE);
    glStencilMask(0xFF);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
    if (v.hasCamera) drawShapes(v);
    composite(v);
}

// Draws in three passes whose order matters, because the later ones depend on the depth and
// stencil the solid shapes leave. Expects the scene target bound and cleared.
void GlRenderer::drawShapes(const SceneView& v) {
    glUseProgram(program_);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LESS);
    // With culling off, the triangles' winding order does not matter and the inside of a shape is
    // drawn too.
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glEnable(GL_STENCIL_TEST);
    glUniform3f(uSun_, v.towardsSun.x, v.towardsSun.y, v.towardsSun.z);
    // Caps the brightness: an intensity of 5 counts as 2, so under a white sun the light factor
    // reaches at most 0.45 + 0.55 * 2 = 1.55.
    float k = std::min(v.sunIntensity, 2.0f);
    glUniform3f(uSunColor_, v.sunColor.r * k, v.sunColor.g * k, v.sunColor.b * k);
    glUniform3f(uEye_, v.eye.x, v.eye.y, v.eye.z);
    glUniform3f(uFog_, v.fog.r, v.fog.g, v.fog.b);
    glUniform1f(uFogDensity_, v.fogDensity);
    Mat4 vp = viewProjection(v, static_cast<float>(width_) / static_cast<float>(height_));

    // Draws one shape, pushed out by `grow` on every side; 0 gives its true size. The rim pass
    // uses this to get a slightly larger copy.
    auto draw = [&](const Shape& s, float grow, const Color& c) {
        float col[4] = {c.r, c.g, c.b, c.a};
        switch (s.kind) {
            case Shape::Kind::Box: {
                // Both sides grow, hence the doubling: a box 1 wide with a grow of 0.03 becomes
                // 1.06.
                Vec3 z = s.size + Vec3{grow, grow, grow} * 2.0f;
                drawMesh(cube_, model(s.position, s.rotation, z).m, vp.m, col, s.glow);
                break;
            }
            case Shape::Kind::Sphere: {
                float r = s.size.x + grow;
                drawMesh(sphere_, model(s.position, s.rotation, {r, r, r}).m, vp.m, col, s.glow);
                break;
            }
            case Shape::Kind::Capsule: {
                float r = s.size.x + grow;
                // size.y is the full height with both caps, and size.x the radius. A height of 1.8
                // and radius of 0.3 give a body of 1.2 with the caps' centres 0.6 from the middle.
                // The ungrown radius is used so that growing lengthens the capsule through its
                // caps only. A height below the diameter gives a body of 0, and the shape becomes
                // a sphere.
                float body = std::max(0.0f, s.size.y - 2 * s.size.x);
                drawMesh(cylinder_, model(s.position, s.rotation, {r, body, r}).m, vp.m, col, s.glow);
                Vec3 up = s.rotation * Vec3{0, body * 0.5f, 0};
                drawMesh(sphere_, model(s.position + up, s.rotation, {r, r, r}).m, vp.m, col, s.glow);
                drawMesh(sphere_, model(s.position - up, s.rotation, {r, r, r}).m, vp.m, col, s.glow);
                break;
            }
        }
    };
    // Solid shapes first (outlined ones mark the stencil), then see-through glows, then the rims.
    glStencilOp(GL_KEEP, GL_KEEP, GL_REPLACE);
    for (const Shape& s : v.shapes) {
        if (s.glow) continue;
        // Unoutlined shapes write 0 rather than nothing, so one drawn in front of an outlined
        // shape erases the mark where it covers it.
        glStencilFunc(GL_ALWAYS, s.outline ? 1 : 0, 0xFF);
        draw(s, 0, s.color);
    }
    glStencilFunc(GL_ALWAYS, 0, 0xFF);
    // Glows must not touch the outline marks, so stencil writes are off from here until the end of
    // the rim pass.
    glStencilMask(0x00);
    // Solid shapes still hide glows through the depth test, but a glow writes no depth, so it
    // hides neither another glow nor a rim drawn later.
    glDepthMask(GL_FALSE);
    for (const Shape& s : v.shapes)
        if (s.glow) draw(s, 0, s.color);
    glDepthMask(GL_TRUE);
    // The grown copy passes only where no mark stands, which leaves a thin border around the
    // shape. All outlined shapes share the mark 1, so no rim appears where one lies over another.
    glStencilFunc(GL_NOTEQUAL, 1, 0xFF);
    for (const Shape& s : v.shapes)
        if (s.outline && !s.glow) draw(s, 0.03f, kOutlineColor);
    // Write access is given back because a later stencil clear would otherwise have no effect.
    glStencilMask(0xFF);
    glDisable(GL_STENCIL_TEST);
    glDisable(GL_DEPTH_TEST);
    glBindVertexArray(0);
    glUseProgram(0);
}

// Runs every frame, as it is what moves the scene into the final target. The distortion pass comes
// first and only with a camera and at least one source; otherwise the view is copied unshifted.
void GlRenderer::composite(const SceneView& v) {
    const ScreenDistortion& d = v.distortion;
    bool on = v.hasCamera && d.on && !d.sources.empty();
    if (on) {
        // The sources into the distortion target, at the size the game's pass asked for; the
        // view's depth is not shared, so a source shimmers in front of what hides it.
        int w = std::max(1, static_cast<int>(std::lround(static_cast<float>(width_) * d.targetScale)));
        // A view 720 high at a scale of 0.5 gives 360. The floor of 1 guards against a tiny scale
        // rounding to an empty texture.
        int h = std::max(1, static_cast<int>(std::lround(static_cast<float>(height_) * d.targetScale)));
        resizeDistortion(w, h);
        glBindFramebuffer(GL_FRAMEBUFFER, distortionFbo_);
        glViewport(0, 0, w, h);
        glClearColor(0, 0, 0, 0);
        glClear(GL_COLOR_BUFFER_BIT);
        glUseProgram(distortionProgram_);
        glEnable(GL_BLEND);
        // Plain addition: where sources overlap, their shifts add up instead of the last one
        // winning.
        glBlendFunc(GL_ONE, GL_ONE);
        // Uses the view's aspect, not that of the rounded target, so the sources line up with the
        // shapes on screen.
        Mat4 vp = viewProjection(v, static_cast<float>(width_) / static_cast<float>(height_));
        Quat inv = v.eyeRotation.inverse();
        Vec3 cx = inv * Vec3{1, 0, 0}, cy = inv * Vec3{0, 1, 0}, cz = inv * Vec3{0, 0, 1};
        // World to camera axes; the camera looks along +z, so a normal facing it has z < 0.
        float rot[9] = {cx.x, cx.y, -cx.z, cy.x, cy.y, -cy.z, cz.x, cz.y, -cz.z};
        glUniformMatrix3fv(dViewRotation_, 1, GL_FALSE, rot);
        glUniform1f(dTime_, v.time);
        glBindVertexArray(sphere_.vao);
        for (const Shape& s : d.sources) {
            // A source is drawn as a sphere scaled by its size along each axis, whatever its kind
            // says.
            Mat4 md = model(s.position, s.rotation, s.size);
            Mat4 mvp = mul(vp, md);
            glUniformMatrix4fv(dMvp_, 1, GL_FALSE, mvp.m);
            glUniformMatrix4fv(dModel_, 1, GL_FALSE, md.m);
            glDrawArrays(GL_TRIANGLES, 0, sphere_.count);
        }
    }
    glBindFramebuffer(GL_FRAMEBUFFER, fbo_);
    glViewport(0, 0, width_, height_);
    // The composite must replace what the target holds, not blend with it; as it covers every
    // pixel, the target needs no clear.
    glDisable(GL_BLEND);
    glDisable(GL_DEPTH_TEST);
    glUseProgram(compositeProgram_);
    glUniform1f(cMagnitude_, d.magnitude);
    glUniform1i(cOn_, on ? 1 : 0);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, sceneTex_);
    glActiveTexture(GL_TEXTURE1);
    glBindTexture(GL_TEXTURE_2D, distortionTex_);
    glBindVertexArray(emptyVao_);
    // One oversized triangle instead of a quad: vertices 0, 1 and 2 land at (-1, -1), (3, -1) and
    // (-1, 3), which covers the whole target once the excess is clipped.
    glDrawArrays(GL_TRIANGLES, 0, 3);
    glBindVertexArray(0);
    glBindTexture(GL_TEXTURE_2D, 0);
    // Unit 0 is made active again last, so later texture calls that do not choose a unit act on
    // that one.
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, 0);
    glUseProgram(0);
}

// Returns the final target as RGBA bytes, top row first, or an empty vector when there is no size.
// It waits for the drawing to complete and leaves the target bound for reading.
std::vector<uint8_t> GlRenderer::readPixels() const {
    std::vector<uint8_t> px(static_cast<size_t>(width_) * static_cast<size_t>(height_) * 4);
    if (px.empty()) return px;
    glBindFramebuffer(GL_READ_FRAMEBUFFER, fbo_);
    // Keeps the rows tightly packed whatever alignment was set before; padding would overrun the
    // buffer sized above.
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, width_, height_, GL_RGBA, GL_UNSIGNED_BYTE, px.data());
    // GL's first row is the bottom one.
    size_t row = static_cast<size_t>(width_) * 4;
    std::vector<uint8_t> tmp(row);
    // Swaps rows from the outside in. With a height of 5, rows 0 and 4 and rows 1 and 3 change
    // places, and row 2 stays.
    for (int y = 0; y < height_ / 2; ++y) {
        uint8_t* a = px.data() + static_cast<size_t>(y) * row;
        uint8_t* b = px.data() + static_cast<size_t>(height_ - 1 - y) * row;
        std::copy(a, a + row, tmp.data());
        std::copy(b, b + row, a);
        std::copy(tmp.data(), tmp.data() + row, b);
    }
    return px;
}

// Blocks until GL has carried out all commands given so far.
void GlRenderer::finish() const {
    glFinish();
}

// Stretches the final target over the window's whole area, so a different aspect ratio distorts
// the picture. Swapping the window's buffers is left to the caller, and the window's framebuffer
// stays bound.
void GlRenderer::present(int windowWidth, int windowHeight) const {
    glBindFramebuffer(GL_READ_FRAMEBUFFER, fbo_);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    glBlitFramebuffer(0, 0, width_, height_, 0, 0, windowWidth, windowHeight, GL_COLOR_BUFFER_BIT,
                      GL_NEAREST);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

}  // namespace salvo::window
