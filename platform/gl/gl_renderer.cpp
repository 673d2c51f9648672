/*
 * Collects triangles in a CPU array and sends them to OpenGL in as few draw calls as their order
 * allows. Reserve hands out vertex slots and Flush uploads and draws what is filled. Whatever
 * would change how waiting vertices look, such as another texture, scissor or pixel data, flushes
 * first. A frame runs from BeginFrame through the drawing to EndFrame, after which the caller
 * swaps. Init needs a current GL context, and the cached bound texture and scissor stay right only
 * while all binding goes through this class.
 */
#include "platform/gl/gl_renderer.h"

#include <cstdio>

namespace {

// Takes window pixels with the origin at the top left to clip space, flipping y: in a 1280 x 720
// window (0, 0) becomes (-1, 1) and (1280, 720) becomes (1, -1).
const char* kVertexShader = R"(#version 330 core
layout(location = 0) in vec2 aPos;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aCol;
uniform vec2 uScreen;
out vec2 vUv;
out vec4 vCol;
void main() {
    vUv = aUv;
    vCol = aCol;
    gl_Position = vec4(aPos.x / uScreen.x * 2.0 - 1.0, 1.0 - aPos.y / uScreen.y * 2.0, 0.0, 1.0);
}
)";

// Solid shapes sample white, so the product is just their vertex colour.
const char* kFragmentShader = R"(#version 330 core
in vec2 vUv;
in vec4 vCol;
uniform sampler2D uTex;
out vec4 oCol;
void main() {
    oCol = texture(uTex, vUv) * vCol;
}
)";

// Returns 0 on failure, which GL never uses as a shader name; the log is cut to fit the buffer.
GLuint Compile(GLenum kind, const char* source) {
    GLuint s = glCreateShader(kind);
    glShaderSource(s, 1, &source, nullptr);
    glCompileShader(s);
    GLint ok = 0;
    glGetShaderiv(s, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        char log[1024];
        glGetShaderInfoLog(s, sizeof log, nullptr, log);
        std::fprintf(stderr, "quarn: shader compile failed: %s\n", log);
        glDeleteShader(s);
        return 0;
    }
    return s;
}

// Acts on the texture bound now. The default minifying filter expects mipmaps, which are never
// made here, so without this the texture would be incomplete. Clamping in S is what brings kSolidU
// = 2 to the last, white column.
void SetTextureParameters() {
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
}

}  // namespace

bool GlRenderer::Init(int width, int height) {
    width_ = width;
    height_ = height;
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &maxTexture_);

    GLuint vs = Compile(GL_VERTEX_SHADER, kVertexShader);
    GLuint fs = Compile(GL_FRAGMENT_SHADER, kFragmentShader);
    if (!vs || !fs) return false;
    program_ = glCreateProgram();
    glAttachShader(program_, vs);
    glAttachShader(program_, fs);
    glLinkProgram(program_);
    // Attached shaders are only marked here and live on until the program is deleted.
    glDeleteShader(vs);
    glDeleteShader(fs);
    GLint linked = 0;
    glGetProgramiv(program_, GL_LINK_STATUS, &linked);
    if (!linked) {
        std::fprintf(stderr, "quarn: shader link failed\n");
        return false;
    }
    glUseProgram(program_);
    screenLoc_ = glGetUniformLocation(program_, "uScreen");
    glUniform2f(screenLoc_, static_cast<float>(width), static_cast<float>(height));
    glUniform1i(glGetUniformLocation(program_, "uTex"), 0);

    // Sized once and never grown, so the pointers handed out by Reserve are not moved by a
    // reallocation.
    vertices_.resize(kCapacity);
    glGenVertexArrays(1, &vao_);
    glBindVertexArray(vao_);
    glGenBuffers(1, &vbo_);
    glBindBuffer(GL_ARRAY_BUFFER, vbo_);
    glBufferData(GL_ARRAY_BUFFER, kCapacity * sizeof(GlVertex), nullptr, GL_STREAM_DRAW);
    glEnableVertexAttribArray(0);
    // The offsets 0, 8 and 16 follow GlVertex: two floats of position, two of texture coordinates,
    // four colour bytes, 20 bytes in all. Changing the struct means changing these. The vertex
    // array remembers this buffer, and later uploads keep its name.
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, sizeof(GlVertex), reinterpret_cast<void*>(0));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, sizeof(GlVertex), reinterpret_cast<void*>(8));
    glEnableVertexAttribArray(2);
    // Normalised, so a byte of 255 reaches the shader as 1.0.
    glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(GlVertex),
                          reinterpret_cast<void*>(16));

    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    const std::uint8_t white[4] = {255, 255, 255, 255};
    whiteTex_ = MakeTexture(1, 1, white);

    // Drawing goes to the window's own back buffer.
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glDrawBuffer(GL_BACK);
    glViewport(0, 0, width, height);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    // For premultiplied colours: the source is added as it is, and alpha just dims what lies
    // behind.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, whiteTex_);
    boundTexture_ = whiteTex_;
    glEnable(GL_SCISSOR_TEST);
    // The cached scissor starts at -1, so this first call is not taken for a repeat and does reach
    // GL.
    SetScissor(0, 0, width, height);
    Clear(0, 0, 0);
    return true;
}

// Image textures are not tracked here and must be deleted by their owner beforehand. Zeroing the
// names makes a second call do nothing.
void GlRenderer::Shutdown() {
    if (program_) glDeleteProgram(program_);
    if (vbo_) glDeleteBuffers(1, &vbo_);
    if (vao_) glDeleteVertexArrays(1, &vao_);
    if (whiteTex_) glDeleteTextures(1, &whiteTex_);
    program_ = vbo_ = vao_ = whiteTex_ = 0;
}

// Image A, a rectangle and image A again share one draw; image B then starts a new one. Solid
// vertices before the first image simply join its batch. More than 49152 vertices at once gives
// null.
GlVertex* GlRenderer::Reserve(int count, GLuint texture) {
    if (count > kCapacity) return nullptr;
    ClearBlackIfPending();
    if (texture && batchTexture_ && texture != batchTexture_) Flush();
    if (used_ + count > kCapacity) Flush();
    // Set after the flushes above, since Flush resets it to 0.
    if (texture) batchTexture_ = texture;
    GlVertex* at = vertices_.data() + used_;
    used_ += count;
    return at;
}

void GlRenderer::Flush() {
    if (used_ == 0) return;
    // A batch with solid vertices alone keeps whatever texture is bound: each one has the white
    // column, so no switch is needed.
    const GLuint want = batchTexture_ ? batchTexture_ : boundTexture_;
    if (want != boundTexture_) {
        glBindTexture(GL_TEXTURE_2D, want);
        boundTexture_ = want;
    }
    // Fresh storage of just the size needed: the driver need not wait for the last draw.
    glBufferData(GL_ARRAY_BUFFER, used_ * sizeof(GlVertex), vertices_.data(), GL_STREAM_DRAW);
    glDrawArrays(GL_TRIANGLES, 0, used_);
    ++drawCalls_;
    used_ = 0;
    batchTexture_ = 0;
}

void GlRenderer::SetScissor(int x, int y, int w, int h) {
    if (scissor_[0] == x && scissor_[1] == y && scissor_[2] == w && scissor_[3] == h) return;
    // Waiting vertices belong to the old clip and must be drawn under it.
    Flush();
    scissor_[0] = x;
    scissor_[1] = y;
    scissor_[2] = w;
    scissor_[3] = h;
    // GL counts rows from the bottom: in a window 720 high, y = 100 with h = 50 becomes 570.
    glScissor(x, height_ - (y + h), w, h);
}

void GlRenderer::Clear(float r, float g, float b) {
    Flush();
    blackPending_ = false;
    glDisable(GL_SCISSOR_TEST);  // the whole window, whatever the clip
    glClearColor(r, g, b, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT);
    glEnable(GL_SCISSOR_TEST);
}

// Makes no GL call. The black clear waits for the first Reserve or EndFrame, and a Clear before
// that takes its place, so a frame is not cleared twice.
void GlRenderer::BeginFrame() {
    blackPending_ = true;
}

void GlRenderer::EndFrame() {
    ClearBlackIfPending();
    Flush();
}

void GlRenderer::ReadCanvas(std::vector<std::uint8_t>& out) {
    // Waiting vertices must be in the back buffer before it is read. Drawing may go on afterwards,
    // as the pending clear is already used up.
    EndFrame();
    const std::size_t row = static_cast<std::size_t>(width_) * 4;
    out.resize(row * static_cast<std::size_t>(height_));
    glReadBuffer(GL_BACK);
    glReadPixels(0, 0, width_, height_, GL_RGBA, GL_UNSIGNED_BYTE, out.data());
    // GL rows run bottom to top.
    std::vector<std::uint8_t> tmp(row);
    // Swaps rows from the outside in; with an odd height the middle row stays where it is.
    for (int y = 0; y < height_ / 2; ++y) {
        std::uint8_t* a = out.data() + static_cast<std::size_t>(y) * row;
        std::uint8_t* b = out.data() + static_cast<std::size_t>(height_ - 1 - y) * row;
        std::copy(a, a + row, tmp.data());
        std::copy(b, b + row, a);
        std::copy(tmp.data(), tmp.data() + row, b);
    }
}

GLuint GlRenderer::MakeTexture(int w, int h, const std::uint8_t* rgba) {
    Flush();
    GLuint t = 0;
    glGenTextures(1, &t);
    glBindTexture(GL_TEXTURE_2D, t);
    // One white column beyond the image: solid shapes sample it (kSolidU), so they
    // share a batch with any image and the shader needs no branch.
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, w + 1, h, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, w, h, GL_RGBA, GL_UNSIGNED_BYTE, rgba);
    const std::vector<std::uint8_t> white(static_cast<std::size_t>(h) * 4, 255);
    glTexSubImage2D(GL_TEXTURE_2D, 0, w, 0, 1, h, GL_RGBA, GL_UNSIGNED_BYTE, white.data());
    SetTextureParameters();
    boundTexture_ = t;
    return t;
}

void GlRenderer::UpdateTexture(GLuint texture, int x, int y, int w, int h,
                               const std::uint8_t* rgba) {
    Flush();  // pending vertices may use the old pixels
    glBindTexture(GL_TEXTURE_2D, texture);
    boundTexture_ = texture;
    // The rectangle must stay within the image: writing to column w would overwrite the white
    // column that solid shapes use.
    glTexSubImage2D(GL_TEXTURE_2D, 0, x, y, w, h, GL_RGBA, GL_UNSIGNED_BYTE, rgba);
}

void GlRenderer::DeleteTexture(GLuint texture) {
    Flush();
    // GL drops the binding of a deleted texture and may hand its name out again, so a stale cached
    // name could make Flush skip a bind it needs.
    if (boundTexture_ == texture) {
        glBindTexture(GL_TEXTURE_2D, whiteTex_);
        boundTexture_ = whiteTex_;
    }
    glDeleteTextures(1, &texture);
}
