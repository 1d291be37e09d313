/*
 * Checks particle emitters from the timing of emission through flight to the quads and pixels they
 * end up as. Add builds an emitter from YAML fields, frames are run, and then the live particles,
 * their bounds or the mesh built from them are compared with values worked out by hand. The last
 * test renders to a real picture and also counts the draws.
 */
#include "engine/particles/particle_emitter.h"

#include "engine/particles/particle_quads.h"
#include "engine/render/graphics.h"
#include "support/engine_test.h"

namespace engine {
namespace {

class ParticleTest : public support::EngineTest {
protected:
    ParticleEmitter& Add(std::string_view fields, std::string_view object = "") {
        return *Build(fmt::format("{{ParticleEmitter: {{{}}}, {}}}", fields, object))
                    .GetComponent<ParticleEmitter>();
    }

    /// As a camera that looks along z sees them.
    static MeshData Quads(const ParticleEmitter& emitter) {
        MeshData mesh;
        // The identity view stands for an unturned camera, so the sizes of the quads can be read
        // straight off the axes.
        ParticleQuads(emitter, emitter.Object().LocalToWorld())
            .Build(emitter.Particles(), Mat4(1), mesh);
        return mesh;
    }
};

TEST_F(ParticleTest, EmitsWhatItsTimingSays) {
    // Counts are taken after 2.25 s, and an emitter runs for one second unless it loops. Looping
    // bursts fire at 0, 1 and 2 s and at 0.5 and 1.5 s, so 3 * 3 + 2 * 20 = 49. With a life of 2
    // the first burst of 3 has died. Prewarming starts from the steady state of 9 s * 2 = 18.
    const struct {
        const char* fields;
        std::size_t alive;
    } cases[] = {
        {"life: 9, rate: 10.5", 10},
        {"life: 9, rate: 10, loop: true", 22},
        {"life: 9, rate: 10, delay: 2", 2},
        {"life: 9, rate: 1000, maxParticles: 7", 7},
        {"life: 9, rate: 10, loop: true, playbackSpeed: 0.5", 11},
        {"life: 9, bursts: [{count: 3}, {time: 0.5, count: 20}]", 23},
        {"life: 9, bursts: [{count: 3}, {time: 0.5, count: 20}], loop: true", 49},
        {"life: 2, bursts: [{count: 3}, {time: 0.5, count: 20}]", 20},
        {"life: 9, rate: 2, loop: true, prewarm: true", 18},
    };
    for (const auto& [fields, alive] : cases) {
        const ParticleEmitter& emitter = Add(fields);
        RunSeconds(2.25);
        EXPECT_EQ(emitter.Particles().size(), alive) << fields;
    }
}

TEST_F(ParticleTest, FlightIsTheSameAtAnyPlaybackSpeedAndGravityIsTheWorlds) {
    for (const char* space : {"Local", "World"}) {
        for (const float speed : {1.0f, 6.0f}) {
            ParticleEmitter& emitter =
                Add(fmt::format("bursts: [{{}}], life: 9, speed: 4, drag: 2, gravity: 8, space: {}",
                                space),
                    "rotation: [0, 90, 40], scale: 3");
            emitter.playbackSpeed = speed;
            // The first frame releases the particle, and the run after it covers one simulated
            // second at either speed.
            RunFrames();
            RunSeconds(1 / speed);
            // Drag 2 wears speed 4 down to 4 * 0.432 = 1.73 units in a second, while gravity 8
            // tends to a falling speed of 8 / 2 = 4 and covers 4 * 0.568 = 2.27. The scale triples
            // both.
            const float coasted = (1 - std::exp(-2.0f)) / 2;
            const Vec3 expected = Vec3(4 * coasted, -4 * (1 - coasted), 0) * 3.0f;
            EXPECT_LT(glm::distance(emitter.WorldBounds().Center(), expected), 1e-3f) << space;
        }
    }
}

TEST_F(ParticleTest, ATrailIsEvenHoweverFarTheEmitterJumps) {
    ParticleEmitter& trail = Add("ratePerUnit: 2, space: World, loop: true");
    // The jump before the first frame leaves no trail. The next one, 4.2 units at two a unit,
    // leaves eight particles from 100.5 to 104, with 0.2 units left over.
    trail.Object().SetPosition({0, 0, 100});
    RunFrames();
    trail.Object().SetPosition({0, 0, 104.2f});
    RunFrames();
    ASSERT_EQ(trail.Particles().size(), 8u);
    for (int i = 0; i < 8; ++i) {
        EXPECT_NEAR(trail.Particles()[i].position.z, 100.5f + 0.5f * i, 1e-3f);
    }
}

TEST_F(ParticleTest, PlayStopAndClearReachChildrenAndLeaveTheSharedGeneratorAlone) {
    // A copy of the shared generator, stepped once at the end: the two agree only if the random
    // lives were drawn from elsewhere.
    Generator untouched = Random::Get();
    const char* fields = "rate: 60, life: [0.4, 0.5], loop: true, playOnEnable: false";
    ParticleEmitter& parent = Add(fields);
    ParticleEmitter& child = Add(fields);
    child.Object().SetParent(&parent.Object());

    parent.Play(ParticleEmitter::Reach::Alone);
    EXPECT_FALSE(child.IsPlaying());
    parent.Play();
    RunSeconds(1);
    parent.Stop();
    // Lives last at most 0.5 s, so some particles remain after 0.25 s and none after 0.55 s.
    RunSeconds(0.25);
    EXPECT_TRUE(child.IsPlaying()) << "its particles live on";
    RunSeconds(0.3);
    EXPECT_FALSE(child.IsPlaying());

    parent.Play();
    RunSeconds(1);
    parent.Clear();
    EXPECT_TRUE(child.Particles().empty());
    RunFrames(5);
    parent.Object().SetActive(false);
    EXPECT_FALSE(child.IsPlaying()) << "a pooled effect comes back empty";
    EXPECT_EQ(Random::Get().Next(), untouched.Next());
}

TEST_F(ParticleTest, QuadsFaceAsAskedAndStayInsideTheBounds) {
    // Size 1 at scale 2 gives quads 2 wide. Facing as the emitter does, turned by 90 degrees, puts
    // the quad in the y-z plane. Stretching adds speed 10 * 0.5 = 5 to the length, so (1 + 5) * 2
    // = 12; without speed the quad stays square.
    const struct {
        const char* fields;
        Vec3 size;
    } cases[] = {{"aspect: 3", {2, 6, 0}},
                 {"aspect: 3, rotation: 90", {6, 2, 0}},
                 {"facing: Horizontal", {2, 0, 2}},
                 {"facing: Emitter", {0, 2, 2}},
                 {"facing: Stretched, speed: 10, stretch: 0.5", {12, 2, 0}},
                 {"facing: Stretched", {2, 2, 0}}};
    for (const auto& [fields, size] : cases) {
        const ParticleEmitter& emitter =
            Add(fmt::format("bursts: [{{}}], {}", fields), "rotation: [0, 90, 0], scale: 2");
        RunFrames();
        Bounds covered;
        for (const Vec3& corner : Quads(emitter).positions) {
            covered.Add(corner);
            // Bounds that missed a corner could get a visible particle culled.
            EXPECT_TRUE(emitter.WorldBounds().Contains(corner)) << fields;
        }
        EXPECT_LT(glm::distance(covered.Size(), size), 1e-3f) << fields;
    }
}

TEST_F(ParticleTest, ColourAndPictureFollowItsLife) {
    const ParticleEmitter& emitter = Add(R"(bursts: [{}], colorOverLife: [FFFFFF, FF0000, 000000],
        alphaOverLife: [[0, 1], [1, 0]], sheet: {columns: 3, rows: 2})");
    RunFrames();
    RunSeconds(0.75);
    const MeshData mesh = Quads(emitter);
    // At 0.75 of its life the colour is half way from red to black, and alpha is down to 0.25.
    EXPECT_LT(glm::distance(mesh.colors[0].ToVec4(), Vec4(0.5f, 0, 0, 0.25f)), 1e-3f);
    // Of six pictures, 0.75 * 6 = 4.5 picks index 4: the middle column of the second row.
    EXPECT_EQ(mesh.uvs[0], Vec2(1 / 3.0f, 0.5f));
    EXPECT_EQ(mesh.uvs[2], Vec2(2 / 3.0f, 1));
}

TEST_F(ParticleTest, EachEmitterIsOneDrawThatBlendsAsItsShaderSays) {
    Build("{position: [0, 0, -5], Camera: {clear: Color, background: [0, 0, 1]}}");
    const struct {
        const char* shader;
        // Two red particles of alpha 0.5 overlap on blue. Added, they give full red and leave the
        // blue; blended, each halves the blue, which leaves 0.25 of it and 0.75 red.
        Vec4 seen;
    } cases[] = {{"Particles/Additive", {1, 0, 1, 1}},
                 {"Particles/Alpha Blended", {0.75f, 0, 0.25f, 1}}};
    for (const auto& [shader, seen] : cases) {
        const ParticleEmitter& emitter = Add(fmt::format(
            "bursts: [{{count: 2}}], colors: [[1, 0, 0, 0.5]], material: {{shader: {}}}", shader));
        RunFrames();
        const Color middle = Graphics::Get().Capture().Sample({0.5f, 0.5f});
        EXPECT_LT(glm::distance(middle.ToVec4(), seen), 0.02f) << shader;
        EXPECT_EQ(Graphics::Get().Counts().draws, 1);
        // Removed at once, so that the next row neither shows nor counts this emitter.
        emitter.Object().DestroyNow();
    }
}

}  // namespace
}  // namespace engine
