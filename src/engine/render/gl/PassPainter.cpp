/*
 * Turns batches of draw items into GL calls, one pass at a time. Begin uploads the view, light and
 * grading that the shaders share and keeps the pass's switches; a draw then picks its program from
 * those switches and the item's material, so Begin has to come first. Programs are built when
 * first asked for and kept. Two flags follow the depth buffer from item to item and from pass to
 * pass, and decide when a model needs it cleared. The counts of draws and triangles gather until
 * the caller takes them.
 */
#include "engine/render/gl/PassPainter.h"

#include "engine/base/Log.h"
#include "engine/render/Renderer.h"
#include "engine/render/SkyNoise.h"

namespace torvane {
namespace {

using enum ShaderFeature;

/// In widths of the noise: a second's wind, and the parallax for each unit that the eye moves.
constexpr float kCloudSpeed = 0.0025f;
constexpr Vec2 kCloudParallax{0.0006f, 0.0014f};
/// The densities at which a clear and an overcast sky begin to show cloud.
constexpr float kClearThreshold = 0.82f;
constexpr float kOvercastThreshold = 0.36f;

void SetMaterial(Program& program, const Material& material) {
    program.Set("uColor", material.color);
    // The alpha is the shader's switch between two-tone colouring and a plain product of colours,
    // so a grey colour's own alpha is dropped.
    program.Set("uGreyColor", material.greyColor ? material.greyColor->WithAlpha(1) : kClear);
    program.Set("uFinish", material.emission.WithAlpha(material.gloss));
    program.Set("uUvTransform", Vec4(material.uvScale, material.uvOffset));
    // The second switch is 0 for additive materials: fog then fades their light out instead of
    // adding its own colour to what lies behind.
    program.Set("uSwitches", Vec4(material.doubleSided, material.blend != Blend::Additive, 0, 0));
    if (material.shader == Shader::Hole)
        program.Set("uHole", Vec4(Vec2(material.GetVector("_Center")), material.GetFloat("_Silder"), 0));

    SetGlSwitch(GL_CULL_FACE, !material.doubleSided);
    SetGlSwitch(GL_BLEND, material.blend != Blend::Opaque);
    // The surface shader has already multiplied colour by alpha, hence GL_ONE for the source. An
    // additive material keeps all of the colour behind it, while alpha gathers the same way for
    // both kinds.
    glBlendFuncSeparate(GL_ONE, material.blend == Blend::Additive ? GL_ONE : GL_ONE_MINUS_SRC_ALPHA, GL_ONE,
                        GL_ONE_MINUS_SRC_ALPHA);
}

ShaderFeatures SurfaceFeatures(ShaderFeatures allowed, Shader shader, bool textured, bool fogged, bool blended,
                               bool receivesShadows) {
    // Shadowed must not be set without Lit: the shader moves its shadow lookup along a normal that
    // exists only in its lit code.
    const bool lit = shader == Shader::Lit;
    return ShaderFeatures()
        .With(Lit, lit)
        .With(Shadowed, allowed.Has(Shadowed) && lit && receivesShadows)
        .With(Textured, textured)
        .With(Fogged, allowed.Has(Fogged) && fogged)
        .With(Blended, blended)
        .With(Grey, shader == Shader::Grey)
        .With(Hole, shader == Shader::Hole)
        .With(Graded, allowed.Has(Graded))
        .With(Vignette, allowed.Has(Vignette));
}

/// The sky has no use for the pass's shadows or fog.
ShaderFeatures SkyFeatures(ShaderFeatures passFeatures, bool clouds, bool aurora, bool stars) {
    return ShaderFeatures()
        .With(Graded, passFeatures.Has(Graded))
        .With(Vignette, passFeatures.Has(Vignette))
        .With(Clouds, clouds)
        .With(Aurora, aurora)
        .With(Stars, stars);
}

}  // namespace

PassPainter::PassPainter() {
    // The shaders' Pass block is given no binding, so it reads from GL's default, 0. This call
    // also binds the buffer to the plain target that Begin uploads through.
    glBindBufferBase(GL_UNIFORM_BUFFER, 0, m_Uniforms);
    // The sky is drawn at the far depth itself, which GL_LESS would reject against a cleared
    // buffer.
    glDepthFunc(GL_LEQUAL);
    glDisable(GL_DITHER);
}

void PassPainter::Begin(const Pass& pass) {
    m_Pass = pass;
    glBufferData(GL_UNIFORM_BUFFER, sizeof(PassUniforms), &pass.uniforms, GL_STREAM_DRAW);
    // Counting the depth as covered makes the first model of this pass clear whatever depth an
    // earlier pass's models wrote.
    m_DepthCovered = true;
}

void PassPainter::Clear(const std::optional<Color>& color) {
    // The scissor and the depth mask limit glClear too, so both are opened first. Callers must set
    // them again afterwards.
    glDisable(GL_SCISSOR_TEST);
    glDepthMask(GL_TRUE);
    if (color) glClearColor(color->r, color->g, color->b, color->a);
    glClear(GL_DEPTH_BUFFER_BIT | (color ? GL_COLOR_BUFFER_BIT : 0));
    m_DepthWritten = false;
}

void PassPainter::Draw(const Batcher& batcher) {
    m_Stream.Upload(batcher.Vertices(), batcher.Indices(), GL_STREAM_DRAW);
    for (const Batcher::Batch& batch : batcher.Batches()) {
        const DrawList::Item& item = *batch.item;
        // Depth comes before the clip, since SetDepth may call Clear, which turns the scissor off.
        SetDepth(item);
        SetClip(item.clip);
        // A canvas's own graphics tell by their triangles how small and how large they are drawn; a model's may come
        // any size.
        const bool flat = !item.mesh && !item.source;
        if (item.texture) m_Cache.Bind(*item.texture, flat ? DrawingOf(batcher, batch) : PictureDrawing());
        Program& program = Use(kSurfaceShader, FeaturesOf(item));
        SetMaterial(program, *item.material);
        Issue(batch, program);
        m_Stats.triangles += batch.indexCount / 3;
    }
}

void PassPainter::DrawShadows(const Batcher& batcher) {
    m_Stream.Upload(batcher.Vertices(), batcher.Indices(), GL_STREAM_DRAW);
    // No clip, depth, blend or culling state is set here; what the context holds applies to these
    // draws.
    Program& program = Use(kShadowShader, {});
    for (const Batcher::Batch& batch : batcher.Batches()) {
        Issue(batch, program);
        m_Stats.shadowTriangles += batch.indexCount / 3;
    }
}

void PassPainter::DrawSky(const SkyLook& sky, const Vec3& eyePosition) {
    if (!m_SkyNoise) m_SkyNoise = MakeSkyNoise();
    m_Cache.Bind(*m_SkyNoise);

    Program& program =
        Use(kSkyShader, SkyFeatures(m_Pass.features, sky.clouds.a > 0, sky.aurora.a > 0, sky.stars.a > 0));
    program.Set("uTop", sky.top);
    program.Set("uHorizon", sky.horizon);
    program.Set("uClouds", sky.clouds);
    program.Set("uAurora", sky.aurora);
    program.Set("uStars", sky.stars);
    const float time = Clock::RealTime();
    // More cover lowers the threshold: a cover of 0.5 gives 0.59, halfway between 0.82 and 0.36.
    program.Set("uLayout", Vec4(sky.horizonHeight, Lerp(kClearThreshold, kOvercastThreshold, sky.cloudCover), time, 0));
    // The whole part is dropped so that the offset keeps its precision as time grows. The wind
    // crosses one width in 400 seconds, and the step back to 0 stays unseen as long as the noise
    // repeats.
    program.Set("uDrift", Vec4(glm::fract(XY(eyePosition) * kCloudParallax + Vec2(time * kCloudSpeed, 0)), 0, 0));

    for (const GLenum capability : {GL_BLEND, GL_CULL_FACE, GL_SCISSOR_TEST}) glDisable(capability);
    // The depth test keeps the sky behind what is drawn, and the closed mask leaves the stored
    // depth as it was.
    glEnable(GL_DEPTH_TEST);
    glDepthMask(GL_FALSE);
    glBindVertexArray(m_NoVertices);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    ++m_Stats.drawCalls;
    ++m_Stats.triangles;
}

Program& PassPainter::Use(const char* source, ShaderFeatures features) {
    // The key holds the source's address, not its text, so callers pass the shared constants. The
    // program is built in place only if the key is new, and a map's entries stay put, so the
    // reference outlives later insertions.
    const auto [entry, isNew] = m_Programs.try_emplace({source, features.bits}, source, features);
    Program& program = entry->second;
    if (isNew && program.Fallback()) {
        ++m_Stats.programsCompiled;
        TellFallback(program);
    }
    program.Use();
    return program;
}

// One line for each reason: when it holds for one program it often holds for all of them.
void PassPainter::TellFallback(const Program& program) {
    const ProgramFallback fallback = program.Fallback().value();
    if (!m_ToldFallbacks.insert(fallback).second) return;
    Log::Warning("Compiling shader programs from source where {}, the first being {}/{}.bin",
                 Program::Explain(fallback), Program::kResourceKind, program.FileName());
}

PictureDrawing PassPainter::DrawingOf(const Batcher& batcher, const Batcher::Batch& batch) const {
    // The frame holds one over the surface's size, so its inverse gives the pixels back. The
    // indices are a view into the batcher, good only while its contents stand.
    return {.pixelsPerUnit = m_Pass.pixelsPerUnit,
            .vertices = batcher.Vertices(),
            .indices = std::span(batcher.Indices()).subspan(batch.firstIndex, batch.indexCount),
            .worldToClip = m_Pass.uniforms.worldToClip,
            .surfaceSize = 1.0f / Vec2(m_Pass.uniforms.frame),
            .uvScale = batch.item->material->uvScale};
}

ShaderFeatures PassPainter::FeaturesOf(const DrawList::Item& item) const {
    const Material& material = *item.material;
    return SurfaceFeatures(m_Pass.features, material.shader, item.texture != nullptr, material.fog,
                           material.blend != Blend::Opaque, item.source && item.source->ReceivesShadows());
}

std::vector<PassPainter::ProgramChoice> PassPainter::ProgramsFor(ShaderFeatures passFeatures) {
    std::vector<ProgramChoice> programs{{kShadowShader, {}}};
    // Each bit of a count stands for one of the draw's own switches.
    const auto on = [](int switches, int bit) { return (switches & 1 << bit) != 0; };
    // Sixteen counts cover four switches: 5, for instance, is textured and blended. Where the pass
    // or the shader rules a switch out, several counts give the same program.
    for (const Shader shader : EnumValues<Shader>()) {
        for (int s = 0; s < 16; ++s) {
            programs.push_back(
                {kSurfaceShader, SurfaceFeatures(passFeatures, shader, on(s, 0), on(s, 1), on(s, 2), on(s, 3))});
        }
    }
    for (int s = 0; s < 8; ++s)
        programs.push_back({kSkyShader, SkyFeatures(passFeatures, on(s, 0), on(s, 1), on(s, 2))});
    return programs;
}

void PassPainter::SetClip(const std::optional<Rect>& clip) const {
    SetGlSwitch(GL_SCISSOR_TEST, clip.has_value());
    if (!clip) return;
    // A rectangle may be endless along one axis.
    const auto toPixels = [&](Vec2 point) {
        return Vec2i(glm::round(glm::clamp(point * m_Pass.clipScale, Vec2(0), 1.0f / Vec2(m_Pass.uniforms.frame))));
    };
    const Vec2i corner = toPixels(clip->min);
    // Both corners are rounded before they are subtracted, so rectangles that share an edge meet
    // without gap or overlap. The size is held at 0 because glScissor refuses a negative one.
    const Vec2i size = glm::max(toPixels(clip->max) - corner, 0);
    glScissor(corner.x, corner.y, size.x, size.y);
}

void PassPainter::SetDepth(const DrawList::Item& item) {
    const bool hasDepth = item.source != nullptr;
    // On a canvas with a model, a picture and another model, the last one clears the first one's
    // depth and so stands in front. Neighbouring models share their depth, and nothing is cleared
    // where none was written.
    if (hasDepth && m_DepthCovered && m_DepthWritten) Clear(std::nullopt);
    m_DepthCovered = !hasDepth;

    // A blended model is hidden by opaque ones but leaves no depth, so what comes later can still
    // show through it.
    const bool writes = hasDepth && item.material->blend == Blend::Opaque;
    SetGlSwitch(GL_DEPTH_TEST, hasDepth);
    glDepthMask(writes);
    m_DepthWritten |= writes;
}

void PassPainter::Issue(const Batcher::Batch& batch, Program& program) {
    // A large mesh is drawn from its own cached geometry, so its place and tint go in as uniforms.
    // Other batches come from the stream, whose vertices must already be in world space and carry
    // their tint.
    const Mat4 toWorld = batch.isLargeMesh ? batch.item->toWorld : Mat4(1);
    program.Set("uToWorld", toWorld);
    // The shadow shader has neither this uniform nor the tint; GL ignores a value set at a
    // location of -1.
    program.Set("uNormalToWorld", NormalMatrix(toWorld));
    program.Set("uTint", batch.isLargeMesh ? batch.item->tint : kWhite);
    // A mirroring transform turns the winding round, and culling would then drop the wrong side.
    glFrontFace(Mirrors(toWorld) ? GL_CCW : GL_CW);
    (batch.isLargeMesh ? m_Cache.GeometryOf(*batch.item->mesh) : m_Stream).Draw(batch.firstIndex, batch.indexCount);
    ++m_Stats.drawCalls;
}

}  // namespace torvane
