/*
 * Enters the developer components in the engine's registry under fixed text names. The first group
 * holds the stage, panels and table tools, the second the test scripts. Scenes and templates know
 * a component by this text, so renaming a class must leave its string alone.
 */
#include "devtools/registration.h"

#include "devtools/debug_control.h"
#include "devtools/sample_stage.h"
#include "devtools/scripts/animal_scripts.h"
#include "devtools/scripts/geometry_scripts.h"
#include "devtools/scripts/loading_scripts.h"
#include "devtools/scripts/routine_scripts.h"
#include "devtools/statistics.h"
#include "devtools/table_tools.h"
#include "engine/scene/component_type.h"

namespace kestrova {

void RegisterDeveloperComponents() {
    engine::ComponentRegistry& registry = engine::ComponentRegistry::Get();
    registry.Add<SampleStage>("SampleStage")
        .Add<DebugControl>("DebugControl")
        .Add<ProfileStats>("ProfileStats")
        .Add<UtilAssetsInfo>("UtilAssetsInfo")
        .Add<ShowObject>("ShowObject")
        .Add<SaveCsv>("SaveCsv")
        .Add<DataTest>("DataTest")
        .Add<BalancePanel>("BalancePanel");

    // The text need not match the class: example, hha and yieldTest are entered as "Example",
    // "Hha" and "YieldTest".
    registry.Add<AssetTest>("AssetTest")
        .Add<BoneTest>("BoneTest")
        .Add<DepthTe>("DepthTe")
        .Add<HandlerTest>("HandlerTest")
        .Add<MatrixT>("MatrixT")
        .Add<NewBehaviourScript>("NewBehaviourScript")
        .Add<Peopele>("Peopele")
        .Add<TestAnim>("TestAnim")
        .Add<TestAnim1>("TestAnim1")
        .Add<TestAnimals>("TestAnimals")
        .Add<TestBackGroundWorker>("TestBackGroundWorker")
        .Add<TestCollider>("TestCollider")
        .Add<TestGo>("TestGo")
        .Add<TestLoad>("TestLoad")
        .Add<TestLoadS>("TestLoadS")
        .Add<TestMatrix>("TestMatrix")
        .Add<TestPath>("TestPath")
        .Add<TestScale>("TestScale")
        .Add<TestStart>("TestStart")
        .Add<TestTouch>("TestTouch")
        .Add<TestUnLoad>("TestUnLoad")
        .Add<TestVector>("TestVector")
        .Add<example>("Example")
        .Add<hha>("Hha")
        .Add<yieldTest>("YieldTest");
    // These five names share one class, BlankScript, so an object that carries one of them gets
    // the same behaviour whichever name it uses.
    for (const char* name : {"AnimalTest", "DownLoadTest", "TestAudio", "TestPath1", "UnLoad"}) {
        registry.Add<BlankScript>(name);
    }
}

}  // namespace kestrova
