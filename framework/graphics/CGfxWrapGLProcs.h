#ifndef CGFXWRAPGLPROCS_H
#define CGFXWRAPGLPROCS_H

// The OpenGL functions beyond 1.1 that the OpenGL back end and its planes and
// glyph atlas call, fetched once from the current context and shared by the
// process. Only the editor's build draws through OpenGL.

#ifndef VELTRA_PLAYER_BUILD

#include <GL/gl.h>
#include <GL/glext.h>

class CGfxWrapGLProcs
{
public:
    // Looks a function up by name; null when it is missing.
    typedef void* (*Resolver_t)(const char* pName);

    // The groups that Load fetches, by what a missing function means.
    enum LoadResult_t
    {
        LOAD_OK = 0,
        LOAD_NO_BUFFERS,
        LOAD_NO_GL20
    };

    // Fetches every function through the resolver. Missing frame-buffer
    // functions only clear HasFramebuffers; missing buffer or OpenGL 2.0
    // functions end the load with their group.
    static LoadResult_t Load(Resolver_t pResolver);
    static const CGfxWrapGLProcs& Get() { return s_Table; }

    bool HasFramebuffers() const { return m_bFramebuffers; }
    // Render buffers and frame-buffer blits: what a persistent screen frame
    // buffer with a depth buffer needs besides the frame-buffer functions.
    bool HasScreenFramebuffer() const { return m_bScreenFramebuffer; }

    // Vertex buffers.
    PFNGLBINDBUFFERARBPROC BindBuffer = nullptr;
    PFNGLBUFFERDATAARBPROC BufferData = nullptr;
    PFNGLGENBUFFERSARBPROC GenBuffers = nullptr;
    PFNGLDELETEBUFFERSARBPROC DeleteBuffers = nullptr;
    // Frame-buffer objects.
    PFNGLGENFRAMEBUFFERSEXTPROC GenFramebuffers = nullptr;
    PFNGLBINDFRAMEBUFFEREXTPROC BindFramebuffer = nullptr;
    PFNGLFRAMEBUFFERTEXTURE2DEXTPROC FramebufferTexture2D = nullptr;
    PFNGLCHECKFRAMEBUFFERSTATUSEXTPROC CheckFramebufferStatus = nullptr;
    PFNGLDELETEFRAMEBUFFERSEXTPROC DeleteFramebuffers = nullptr;
    PFNGLGENRENDERBUFFERSEXTPROC GenRenderbuffers = nullptr;
    PFNGLBINDRENDERBUFFEREXTPROC BindRenderbuffer = nullptr;
    PFNGLRENDERBUFFERSTORAGEEXTPROC RenderbufferStorage = nullptr;
    PFNGLFRAMEBUFFERRENDERBUFFEREXTPROC FramebufferRenderbuffer = nullptr;
    PFNGLDELETERENDERBUFFERSEXTPROC DeleteRenderbuffers = nullptr;
    PFNGLBLITFRAMEBUFFEREXTPROC BlitFramebuffer = nullptr;
    // OpenGL 2.0.
    PFNGLATTACHSHADERPROC AttachShader = nullptr;
    PFNGLBINDATTRIBLOCATIONPROC BindAttribLocation = nullptr;
    // Core since 1.4: every OpenGL 2.0 driver has it.
    PFNGLBLENDFUNCSEPARATEPROC BlendFuncSeparate = nullptr;
    PFNGLCOMPILESHADERPROC CompileShader = nullptr;
    PFNGLCREATEPROGRAMPROC CreateProgram = nullptr;
    PFNGLCREATESHADERPROC CreateShader = nullptr;
    PFNGLDELETEPROGRAMPROC DeleteProgram = nullptr;
    PFNGLDELETESHADERPROC DeleteShader = nullptr;
    PFNGLDETACHSHADERPROC DetachShader = nullptr;
    PFNGLDISABLEVERTEXATTRIBARRAYPROC DisableVertexAttribArray = nullptr;
    PFNGLENABLEVERTEXATTRIBARRAYPROC EnableVertexAttribArray = nullptr;
    PFNGLGETPROGRAMINFOLOGPROC GetProgramInfoLog = nullptr;
    PFNGLGETPROGRAMIVPROC GetProgramiv = nullptr;
    PFNGLGETSHADERINFOLOGPROC GetShaderInfoLog = nullptr;
    PFNGLGETSHADERIVPROC GetShaderiv = nullptr;
    PFNGLGETUNIFORMLOCATIONPROC GetUniformLocation = nullptr;
    PFNGLLINKPROGRAMPROC LinkProgram = nullptr;
    PFNGLSHADERSOURCEPROC ShaderSource = nullptr;
    PFNGLUNIFORM1IPROC Uniform1i = nullptr;
    PFNGLUNIFORM4FPROC Uniform4f = nullptr;
    PFNGLUNIFORMMATRIX4FVPROC UniformMatrix4fv = nullptr;
    PFNGLUSEPROGRAMPROC UseProgram = nullptr;
    PFNGLVERTEXATTRIBPOINTERPROC VertexAttribPointer = nullptr;

private:
    static CGfxWrapGLProcs s_Table;
    bool m_bFramebuffers = false;
    bool m_bScreenFramebuffer = false;
};

#endif // VELTRA_PLAYER_BUILD

#endif // CGFXWRAPGLPROCS_H
