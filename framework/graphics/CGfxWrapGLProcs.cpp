/*
 * Fills the shared table of OpenGL entry points through a caller's resolver and tells apart a
 * driver without buffer objects, one without OpenGL 2.0 and one that merely lacks frame-buffer
 * functions. Load collects the pointers in a local table, group by group with one running flag,
 * and copies it over the shared table as its last step. After a failed load the shared table
 * therefore still holds what it held before. Code that uses the frame-buffer pointers has to ask
 * the two Has flags first, because a load succeeds without them.
 */
#include "CGfxWrapGLProcs.h"

#ifndef VELTRA_PLAYER_BUILD

namespace
{
// Every OpenGL 2.0 function the back end requires of a driver, whether it
// calls it or not: a driver without one of them is not an OpenGL 2.0 driver.
const char* const GL20_NAMES[] = {
    "glAttachShader", "glBindAttribLocation", "glBlendEquationSeparate", "glCompileShader", "glCreateProgram",
    "glCreateShader", "glDeleteProgram", "glDeleteShader", "glDetachShader", "glDisableVertexAttribArray",
    "glDrawBuffers", "glEnableVertexAttribArray", "glGetActiveAttrib", "glGetActiveUniform",
    "glGetAttachedShaders", "glGetAttribLocation", "glGetProgramInfoLog", "glGetProgramiv", "glGetShaderInfoLog",
    "glGetShaderSource", "glGetShaderiv", "glGetUniformLocation", "glGetUniformfv", "glGetUniformiv",
    "glGetVertexAttribPointerv", "glGetVertexAttribdv", "glGetVertexAttribfv", "glGetVertexAttribiv",
    "glIsProgram", "glIsShader", "glLinkProgram", "glShaderSource", "glStencilFuncSeparate",
    "glStencilMaskSeparate", "glStencilOpSeparate", "glUniform1f", "glUniform2f", "glUniform3f", "glUniform4f",
    "glUniform1i", "glUniform2i", "glUniform3i", "glUniform4i", "glUniform1fv", "glUniform2fv", "glUniform3fv",
    "glUniform4fv", "glUniform1iv", "glUniform2iv", "glUniform3iv", "glUniform4iv", "glUniformMatrix2fv",
    "glUniformMatrix3fv", "glUniformMatrix4fv", "glUseProgram", "glValidateProgram", "glVertexAttrib1d",
    "glVertexAttrib1dv", "glVertexAttrib1f", "glVertexAttrib1fv", "glVertexAttrib1s", "glVertexAttrib1sv",
    "glVertexAttrib2d", "glVertexAttrib2dv", "glVertexAttrib2f", "glVertexAttrib2fv", "glVertexAttrib2s",
    "glVertexAttrib2sv", "glVertexAttrib3d", "glVertexAttrib3dv", "glVertexAttrib3f", "glVertexAttrib3fv",
    "glVertexAttrib3s", "glVertexAttrib3sv", "glVertexAttrib4Nbv", "glVertexAttrib4Niv", "glVertexAttrib4Nsv",
    "glVertexAttrib4Nub", "glVertexAttrib4Nubv", "glVertexAttrib4Nuiv", "glVertexAttrib4Nusv", "glVertexAttrib4bv",
    "glVertexAttrib4d", "glVertexAttrib4dv", "glVertexAttrib4f", "glVertexAttrib4fv", "glVertexAttrib4iv",
    "glVertexAttrib4s", "glVertexAttrib4sv", "glVertexAttrib4ubv", "glVertexAttrib4uiv", "glVertexAttrib4usv",
    "glVertexAttribPointer"};

// T is deduced from the table member passed in, so the cast gives each pointer its own signature.
// The compiler cannot check the name against that type: a name paired with the wrong member would
// still build and then be called with the wrong arguments. On a miss the member is set to null and
// the result is false.
template <typename T> bool Fetch(CGfxWrapGLProcs::Resolver_t pResolver, const char* pName, T& pFunction)
{
    pFunction = reinterpret_cast<T>(pResolver(pName));
    return pFunction != nullptr;
}
}

// Holds null pointers and false flags until a Load returns LOAD_OK.
CGfxWrapGLProcs CGfxWrapGLProcs::s_Table;

// The resolver is called without a null check, so it must be a valid function.
CGfxWrapGLProcs::LoadResult_t CGfxWrapGLProcs::Load(Resolver_t pResolver)
{
    CGfxWrapGLProcs table;
    bool bAll = Fetch(pResolver, "glBindBufferARB", table.BindBuffer);
    // Fetch stands left of && so that it runs even after an earlier miss. The other way round, the
    // short circuit would skip the remaining lookups and leave their members null.
    bAll = Fetch(pResolver, "glBufferDataARB", table.BufferData) && bAll;
    bAll = Fetch(pResolver, "glGenBuffersARB", table.GenBuffers) && bAll;
    bAll = Fetch(pResolver, "glDeleteBuffersARB", table.DeleteBuffers) && bAll;
    // Without buffer objects the load ends here, before any other group is looked up, so this
    // result wins when OpenGL 2.0 is missing as well.
    if (!bAll)
        return LOAD_NO_BUFFERS;

    // A plain assignment without the old flag starts the count for the optional frame-buffer
    // group.
    bAll = Fetch(pResolver, "glGenFramebuffersEXT", table.GenFramebuffers);
    bAll = Fetch(pResolver, "glBindFramebufferEXT", table.BindFramebuffer) && bAll;
    bAll = Fetch(pResolver, "glFramebufferTexture2DEXT", table.FramebufferTexture2D) && bAll;
    bAll = Fetch(pResolver, "glCheckFramebufferStatusEXT", table.CheckFramebufferStatus) && bAll;
    bAll = Fetch(pResolver, "glDeleteFramebuffersEXT", table.DeleteFramebuffers) && bAll;
    // Taken before the render-buffer lookups join the same flag, so HasScreenFramebuffer implies
    // HasFramebuffers but not the reverse. If only glBlitFramebufferEXT is missing, the first flag
    // stays true and the second becomes false.
    table.m_bFramebuffers = bAll;
    bAll = Fetch(pResolver, "glGenRenderbuffersEXT", table.GenRenderbuffers) && bAll;
    bAll = Fetch(pResolver, "glBindRenderbufferEXT", table.BindRenderbuffer) && bAll;
    bAll = Fetch(pResolver, "glRenderbufferStorageEXT", table.RenderbufferStorage) && bAll;
    bAll = Fetch(pResolver, "glFramebufferRenderbufferEXT", table.FramebufferRenderbuffer) && bAll;
    bAll = Fetch(pResolver, "glDeleteRenderbuffersEXT", table.DeleteRenderbuffers) && bAll;
    bAll = Fetch(pResolver, "glBlitFramebufferEXT", table.BlitFramebuffer) && bAll;
    table.m_bScreenFramebuffer = bAll;

    // Reset so that a miss among the frame-buffer functions cannot end in LOAD_NO_GL20.
    bAll = true;
    // This pass tests presence only and drops the addresses; the functions that are kept are
    // looked up again below.
    for (const char* pName : GL20_NAMES)
        bAll = pResolver(pName) != nullptr && bAll;
    bAll = Fetch(pResolver, "glAttachShader", table.AttachShader) && bAll;
    bAll = Fetch(pResolver, "glBindAttribLocation", table.BindAttribLocation) && bAll;
    // This name is not in GL20_NAMES, so this lookup is the only test for it.
    bAll = Fetch(pResolver, "glBlendFuncSeparate", table.BlendFuncSeparate) && bAll;
    bAll = Fetch(pResolver, "glCompileShader", table.CompileShader) && bAll;
    bAll = Fetch(pResolver, "glCreateProgram", table.CreateProgram) && bAll;
    bAll = Fetch(pResolver, "glCreateShader", table.CreateShader) && bAll;
    bAll = Fetch(pResolver, "glDeleteProgram", table.DeleteProgram) && bAll;
    bAll = Fetch(pResolver, "glDeleteShader", table.DeleteShader) && bAll;
    bAll = Fetch(pResolver, "glDetachShader", table.DetachShader) && bAll;
    bAll = Fetch(pResolver, "glDisableVertexAttribArray", table.DisableVertexAttribArray) && bAll;
    bAll = Fetch(pResolver, "glEnableVertexAttribArray", table.EnableVertexAttribArray) && bAll;
    bAll = Fetch(pResolver, "glGetProgramInfoLog", table.GetProgramInfoLog) && bAll;
    bAll = Fetch(pResolver, "glGetProgramiv", table.GetProgramiv) && bAll;
    bAll = Fetch(pResolver, "glGetShaderInfoLog", table.GetShaderInfoLog) && bAll;
    bAll = Fetch(pResolver, "glGetShaderiv", table.GetShaderiv) && bAll;
    bAll = Fetch(pResolver, "glGetUniformLocation", table.GetUniformLocation) && bAll;
    bAll = Fetch(pResolver, "glLinkProgram", table.LinkProgram) && bAll;
    bAll = Fetch(pResolver, "glShaderSource", table.ShaderSource) && bAll;
    bAll = Fetch(pResolver, "glUniform1i", table.Uniform1i) && bAll;
    bAll = Fetch(pResolver, "glUniform4f", table.Uniform4f) && bAll;
    bAll = Fetch(pResolver, "glUniformMatrix4fv", table.UniformMatrix4fv) && bAll;
    bAll = Fetch(pResolver, "glUseProgram", table.UseProgram) && bAll;
    bAll = Fetch(pResolver, "glVertexAttribPointer", table.VertexAttribPointer) && bAll;
    // The shared table changes only as a whole, and only when the driver
    // offers what the back end needs.
    if (!bAll)
        return LOAD_NO_GL20;
    // Copies pointers and flags together. A frame-buffer pointer may be null here, or set although
    // its group's flag is false.
    s_Table = table;
    return LOAD_OK;
}

#endif // VELTRA_PLAYER_BUILD
