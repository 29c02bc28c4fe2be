/*
 * Tests the Animator by stepping a scene frame by frame and reading back its states, parameters,
 * events and IK goals. Most tests start from the controller built by HeroController, set a
 * parameter or call Play, let Frames or Seconds pass, then check where the animator ended up. Play
 * takes effect at once, while parameters only cause a transition in the next animation step, so a
 * frame must pass before such a change can be seen. Warnings are counted in the fixture's log. The
 * last two tests cover the controller itself: refusing bad descriptions and being read from JSON.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/data/JsonReader.h"
#include "engine/time/Time.h"
#include "tests/engine/anim/AnimFixture.h"

namespace swarm {
namespace {

using Type = AnimatorControllerParameterType;
using Mode = AnimatorConditionMode;

// A hero-like controller: locomotion on layer 0, an upper-body layer with an IK pass.
std::shared_ptr<const AnimatorController> HeroController() {
  // The test on defaults expects exactly these six, and the duplicate case in the bad controller
  // test renames the second one to "Attack", so both depend on this list.
  std::vector<AnimatorControllerParameter> params = {
      {"Attack", Type::Bool}, {"Run", Type::Bool},    {"Hit", Type::Trigger},
      {"Die", Type::Trigger}, {"Speed", Type::Float}, {"Combo", Type::Int, 0, 0, false},
  };
  AnimatorControllerLayer base;
  base.name = "Base";
  base.defaultState = "Idle";
  // Each state gives its length in seconds, while event times are fractions of that length: Run's
  // Step at 0.5 falls 0.25 s into its 0.5 s. Attack lists AnimEnd at 1.0 ahead of the two events
  // at 0.5, yet they are expected to fire by time, with the two at 0.5 in their listed order.
  base.states = {
      {"Sit", 1.0f, true, 1.0f, {}},
      {"Idle", 1.0f, true, 1.0f, {}},
      {"Run", 0.5f, true, 1.0f, {{0.5f, "Step", 0}}},
      {"Attack",
       1.0f,
       false,
       1.0f,
       {{1.0f, "AnimEnd", 0}, {0.5f, "AttackAnim", 2}, {0.5f, "AttackPoint", 0}}},
      {"Hit", 0.4f, false, 1.0f, {}},
      {"Die", 1.0f, false, 1.0f, {}},
      {"Fast", 1.0f, false, 1.0f, {}},
      {"Combo2", 1.0f, false, 1.0f, {}},
  };
  // An empty source name means any state. Die, Fast and Combo2 have no transition out of their
  // own, so a test that enters one stays there until a trigger or Play moves it. The bad
  // controller test edits entries 0, 2 and 7 by index, so inserting a transition before those
  // changes what it spoils.
  base.transitions = {
      {"", "Die", {{Mode::If, "Die", 0}}, false, 1.0f, false},
      {"", "Hit", {{Mode::If, "Hit", 0}}, false, 1.0f, false},
      {"Idle", "Run", {{Mode::If, "Run", 0}}, false, 1.0f, false},
      {"Run", "Idle", {{Mode::IfNot, "Run", 0}}, false, 1.0f, false},
      {"Idle", "Attack", {{Mode::If, "Attack", 0}}, false, 1.0f, false},
      {"Idle", "Fast", {{Mode::Greater, "Speed", 2.5f}}, false, 1.0f, false},
      {"Idle", "Combo2", {{Mode::Equals, "Combo", 2}}, false, 1.0f, false},
      {"Attack", "Idle", {}, true, 1.0f, false},
      {"Hit", "Idle", {}, true, 1.0f, false},
  };
  AnimatorControllerLayer upper;
  upper.name = "Upper";
  // Only this layer asks for an IK pass, so the IK handler is expected to be called with layer 1
  // and never with 0.
  upper.ikPass = true;
  upper.states = {{"Hold", 1.0f, true, 1.0f, {{0.5f, "UpperEvent", 0}}}};
  return std::make_shared<const AnimatorController>(
      "Hero", params, std::vector<AnimatorControllerLayer>{base, upper});
}

class AnimatorTest : public test::AnimFixture {
 protected:
  Animator* MakeHero() {
    GameObject* go = GameObject::Create("Hero");
    auto* a = go->AddComponent<Animator>();
    a->runtimeAnimatorController(HeroController());
    return a;
  }
};

// Free-form parameters (no controller) come into being when set and read back by type.
TEST_F(AnimatorTest, FreeFormParametersReadBackAndRefuseTheWrongType) {
  // No controller is assigned, so nothing declares these names in advance and the first write also
  // fixes the type.
  auto* a = GameObject::Create("M")->AddComponent<Animator>();
  a->SetBool("Stand", true);
  a->SetFloat("SpeedX", 1.5f);
  a->SetInteger("Level", 3);
  a->SetTrigger("Show");
  EXPECT_TRUE(a->GetBool("Stand"));
  EXPECT_FLOAT_EQ(a->GetFloat("SpeedX"), 1.5f);
  EXPECT_EQ(a->GetInteger("Level"), 3);
  EXPECT_TRUE(a->GetTrigger("Show"));
  a->ResetTrigger("Show");
  EXPECT_FALSE(a->GetTrigger("Show"));
  EXPECT_FALSE(a->GetBool("Never"));  // unset reads the default, silently
  EXPECT_TRUE(logs.empty());

  // A float written as a bool is refused, with one warning however often it happens.
  for (int i = 0; i < 3; ++i) a->SetBool("SpeedX", true);
  // The refused writes leave the old value in place instead of converting true to a number.
  EXPECT_FLOAT_EQ(a->GetFloat("SpeedX"), 1.5f);
  EXPECT_EQ(CountLogged("'SpeedX' is a Float, not a Bool"), 1);
}

TEST_F(AnimatorTest, ControllerParametersStartAtDefaultsAndUnknownNamesWarnOnce) {
  Animator* a = MakeHero();
  EXPECT_EQ(a->parameterCount(), 6);
  EXPECT_FALSE(a->GetBool("Attack"));
  for (int i = 0; i < 5; ++i) a->SetBool("Atack", true);
  // With a controller the set of parameters is closed, so writing a misspelt name does not create
  // it as it would in free form.
  EXPECT_FALSE(a->HasParameter("Atack"));
  EXPECT_EQ(CountLogged("parameter 'Atack' does not exist in controller 'Hero'"), 1);
}

TEST_F(AnimatorTest, TriggersMoveToTheirStateAndAreConsumed) {
  Animator* a = MakeHero();
  EXPECT_TRUE(a->IsInState(0, "Idle"));
  a->SetTrigger("Die");
  EXPECT_TRUE(a->IsInState(0, "Idle"));  // taken in the animation step, not at once
  Frames(1);
  EXPECT_EQ(a->GetCurrentStateName(0), "Die");
  // Taking the transition uses the trigger up, otherwise the any-state transition would fire again
  // on later frames.
  EXPECT_FALSE(a->GetTrigger("Die"));

  // A trigger reset before the animation step does nothing.
  a->Play("Idle");
  a->SetTrigger("Hit");
  a->ResetTrigger("Hit");
  Frames(3);
  EXPECT_TRUE(a->IsInState(0, "Idle"));

  // Any-state transitions leave every state, one with no way out of its own included.
  a->Play("Die");
  // Die lists no transition of its own, so only the any-state one can lead to Hit.
  a->SetTrigger("Hit");
  Frames(1);
  EXPECT_TRUE(a->IsInState(0, "Hit"));
  EXPECT_FALSE(a->GetTrigger("Hit"));
}

TEST_F(AnimatorTest, ConditionsOnBoolsFloatsAndIntsAndExitTimes) {
  Animator* a = MakeHero();
  a->SetBool("Run", true);
  Frames(1);
  EXPECT_TRUE(a->IsInState(0, "Run"));
  a->SetBool("Run", false);
  Frames(1);
  EXPECT_TRUE(a->IsInState(0, "Idle"));

  a->SetFloat("Speed", 2.5f);  // Greater is strict
  Frames(1);
  EXPECT_TRUE(a->IsInState(0, "Idle"));
  a->SetFloat("Speed", 2.6f);
  Frames(1);
  EXPECT_TRUE(a->IsInState(0, "Fast"));

  // Speed drops below the threshold first, because Idle would otherwise leave for Fast again and
  // the Combo checks would prove nothing.
  a->SetFloat("Speed", 0.0f);
  a->Play("Idle");
  a->SetInteger("Combo", 1);
  Frames(1);
  EXPECT_TRUE(a->IsInState(0, "Idle"));
  a->SetInteger("Combo", 2);
  Frames(1);
  EXPECT_TRUE(a->IsInState(0, "Combo2"));

  // Attack lasts 1 s, then leaves on its exit time.
  a->SetInteger("Combo", 0);
  // Combo is back at 0, which leaves Attack as the one condition that can take Idle onward.
  a->Play("Idle");
  a->SetBool("Attack", true);
  Frames(1);
  EXPECT_TRUE(a->IsInState(0, "Attack"));
  // Cleared while the attack still plays, so that Idle does not start a second one as soon as the
  // exit time returns to it.
  a->SetBool("Attack", false);
  Seconds(0.9f);
  EXPECT_TRUE(a->IsInState(0, "Attack"));
  // The frame that took the transition also advanced the new state, so one frame of 1/60 s comes
  // on top of the 0.9 s.
  EXPECT_NEAR(a->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.9f + 1.0f / 60.0f, 1e-3f);
  // Brings the total to about 1.12 s, past the exit time at 1.0 of a 1 s state.
  Seconds(0.2f);
  EXPECT_TRUE(a->IsInState(0, "Idle"));
}

TEST_F(AnimatorTest, NormalizedTimeFollowsScaledTimeSpeedAndUpdateMode) {
  Animator* a = MakeHero();
  a->SetBool("Run", true);  // Run leaves for Idle without it
  a->Play("Run");           // 0.5 s long
  Seconds(0.25f);
  // 0.25 s of a 0.5 s state is half of it.
  EXPECT_NEAR(a->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.5f, 1e-3f);
  a->speed(2.0f);
  Seconds(0.25f);
  // At speed 2 another 0.25 s counts as 0.5 s, one whole loop, so 0.5 becomes 1.5. The time of a
  // looping state keeps counting and does not wrap at 1.
  EXPECT_NEAR(a->GetCurrentAnimatorStateInfo(0).normalizedTime, 1.5f, 1e-3f);

  // Time scale 0 freezes the time and the transitions.
  Time::timeScale(0.0f);
  // The trigger is not lost while time stands still: it stays set and is taken in the first
  // unscaled frame below.
  a->SetTrigger("Die");
  Seconds(1.0f);
  EXPECT_TRUE(a->IsInState(0, "Run"));
  EXPECT_NEAR(a->GetCurrentAnimatorStateInfo(0).normalizedTime, 1.5f, 1e-3f);

  // Unscaled mode keeps running through the pause.
  a->updateMode(AnimatorUpdateMode::UnscaledTime);
  Frames(1);
  EXPECT_TRUE(a->IsInState(0, "Die"));
  a->speed(1.0f);
  Seconds(0.5f);  // Die (1 s) was entered and advanced in that one frame, at speed 2
  // The entering frame added 2/60 at speed 2, then 0.5 s at speed 1 added 0.5.
  EXPECT_NEAR(a->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.5f + 2.0f / 60.0f, 1e-3f);
}

// Receives the animation events through the three routes an event takes.
class EventReceiver : public Component {
 public:
  std::vector<std::string> calls;
  // The animator is looked up here, so it must already be on the object. Passing this as the owner
  // is what later lets UnbindEvents and RemoveOwner drop these two routes, while the Method
  // binding belongs to the component and stays.
  void Awake() override {
    Method("AttackPoint", [this] { calls.push_back("AttackPoint()"); });
    auto* a = GetComponent<Animator>();
    a->BindEvent(
        "AttackAnim", [this](int i) { calls.push_back("AttackAnim(" + std::to_string(i) + ")"); },
        this);
    a->OnEvent.Add([this](const std::string& n,
                          int i) { calls.push_back("event " + n + " " + std::to_string(i)); },
                   this);
  }
};

TEST_F(AnimatorTest, EventsFireOnceWhenCrossedWithTheirIntArgument) {
  Animator* a = MakeHero();
  auto* r = a->gameObject()->AddComponent<EventReceiver>();
  a->Play("Attack");
  Seconds(0.49f);
  EXPECT_TRUE(r->calls.empty());
  Seconds(0.6f);  // crosses 0.5 and the end (1.0), then leaves by exit time
  // For one event OnEvent comes first, followed by the binding or the method of that name. AnimEnd
  // has neither, so it shows up once.
  EXPECT_EQ(r->calls,
            (std::vector<std::string>{"event AttackAnim 2", "AttackAnim(2)", "event AttackPoint 0",
                                      "AttackPoint()", "event AnimEnd 0"}));
  Seconds(2.0f);
  // The animator is back in Idle, which has no events, so the count stays at five.
  EXPECT_EQ(r->calls.size(), 5u);
  a->UnbindEvents(r);
  a->OnEvent.RemoveOwner(r);
  a->Play("Attack");
  Seconds(0.6f);
  // The second attack crosses 0.5 but not its end, so AttackPoint through the method is the one
  // call added to the five.
  EXPECT_EQ(r->calls.size(), 6u);  // only the Method binding is left
}

// However the frames fall, a looping state's event fires once per loop.
TEST_F(AnimatorTest, LoopingEventsFireOncePerLoopAtAnyFrameRate) {
  // The frame times cover different ways of meeting an event. At 0.25 s a frame ends exactly on
  // each event, which must count once and not twice. At 0.3 s a frame spans more than half a loop,
  // so an event and a loop's end can fall into the same step.
  for (float dt : {1.0f / 60.0f, 1.0f / 7.0f, 0.3f, 0.25f}) {
    Time::Reset();
    Animator* a = MakeHero();
    int steps = 0;
    a->BindEvent("Step", [&](int) { ++steps; });
    a->SetBool("Run", true);
    a->Play("Run");  // 0.5 s, event at the middle: 0.25, 0.75, 1.25, 1.75 s
    // The small addition keeps a quotient such as 119.9999 from being cut to 119. At 0.3 s this
    // gives 6 frames, or 1.8 s, still just past the last event at 1.75 s.
    Frames(static_cast<int>(2.0f / dt + 1e-3f), dt);
    EXPECT_EQ(steps, 4) << "frame time " << dt;
    // The binding refers to steps, which ends with this iteration, so the animator has to be gone
    // before the next one runs frames.
    Destroy(a->gameObject());
    scene->FlushDestroyed();
  }
}

TEST_F(AnimatorTest, EventsOfAWeightlessLayerAreSkipped) {
  Animator* a = MakeHero();
  int upper = 0;
  a->BindEvent("UpperEvent", [&](int) { ++upper; });
  // Hold loops once a second with its event in the middle, so each of the two waits crosses it
  // once. Only the layer's weight differs between them.
  Seconds(1.0f);
  EXPECT_EQ(upper, 0);
  a->SetLayerWeight(1, 0.5f);
  Seconds(1.0f);
  EXPECT_EQ(upper, 1);
}

TEST_F(AnimatorTest, AHandlerThatChangesStateStopsTheRestOfThatStatesEvents) {
  Animator* a = MakeHero();
  std::vector<std::string> seen;
  a->OnEvent.Add([&](const std::string& n, int) {
    seen.push_back(n);
    // AttackPoint shares the time 0.5 with this event and comes next in the list, so it is the
    // first one the change of state has to suppress. AnimEnd would follow within the 1.5 s if
    // Attack went on.
    if (n == "AttackAnim") a->Play("Die");
  });
  a->Play("Attack");
  Seconds(1.5f);
  EXPECT_EQ(seen, std::vector<std::string>{"AttackAnim"});
  EXPECT_TRUE(a->IsInState(0, "Die"));
}

// A handler that swaps the controller mid-walk must not leave the walk on freed states.
TEST_F(AnimatorTest, AHandlerMaySwapTheControllerDuringItsEvents) {
  Animator* a = MakeHero();
  // MakeHero keeps no handle of its own to the controller, so letting go of it here can free the
  // states whose events are being walked.
  a->OnEvent.Add([&](const std::string&, int) { a->runtimeAnimatorController(nullptr); });
  a->Play("Attack");
  Seconds(0.6f);
  EXPECT_EQ(a->runtimeAnimatorController(), nullptr);
  EXPECT_EQ(a->GetCurrentStateName(0), "");
  // Without a controller the animator is in free form again, where any state name can be played.
  a->Play("Sit");
  EXPECT_TRUE(a->IsInState(0, "Sit"));
}

TEST_F(AnimatorTest, PlayLayersAndUnknownStates) {
  Animator* a = MakeHero();
  a->Play("Run", 0, 0.5f);
  EXPECT_EQ(a->GetCurrentStateName(0), "Run");
  // The third argument is a normalized start time, and it can be read back without a frame
  // passing.
  EXPECT_FLOAT_EQ(a->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.5f);
  EXPECT_TRUE(a->GetCurrentAnimatorStateInfo(0).IsName("Run"));
  for (int i = 0; i < 3; ++i) a->Play("Attack02");
  // An unknown name leaves the layer in the state it was in.
  EXPECT_EQ(a->GetCurrentStateName(0), "Run");
  EXPECT_EQ(CountLogged("no state 'Attack02' in layer 0"), 1);
  a->Play("Hold", -1);  // found on layer 1
  EXPECT_TRUE(a->IsInState(1, "Hold"));
  // Reading a layer that does not exist gives an empty name or false.
  EXPECT_EQ(a->GetCurrentStateName(7), "");
  EXPECT_FALSE(a->IsInState(7, "Hold"));

  // Base layer weighs 1 whatever is set; others clamp; a missing layer warns once.
  a->SetLayerWeight(0, 0.0f);
  a->SetLayerWeight(1, 3.0f);
  EXPECT_FLOAT_EQ(a->GetLayerWeight(0), 1.0f);
  EXPECT_FLOAT_EQ(a->GetLayerWeight(1), 1.0f);
  a->SetLayerWeight(2, 1.0f);
  a->SetLayerWeight(2, 1.0f);
  EXPECT_EQ(CountLogged("SetLayerWeight: no layer 2"), 1);
  EXPECT_EQ(a->layerCount(), 2);
  EXPECT_EQ(a->GetLayerIndex("Upper"), 1);

  // Free-form: any state name plays, layers appear when used.
  auto* f = GameObject::Create("Free")->AddComponent<Animator>();
  EXPECT_EQ(f->GetCurrentStateName(0), "");
  f->Play("Sit");
  f->SetLayerWeight(1, 1.0f);
  EXPECT_TRUE(f->IsInState(0, "Sit"));
  // Setting the weight of layer 1 was enough to create it, although no state was ever played
  // there.
  EXPECT_EQ(f->layerCount(), 2);
  Seconds(0.5f);
  // A state without a description runs as if it were 1 s long, so half a second is 0.5.
  EXPECT_NEAR(f->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.5f, 1e-3f);
}

TEST_F(AnimatorTest, ReEnablingResetsStateAndParametersUnlessKept) {
  Animator* a = MakeHero();
  a->SetBool("Run", true);
  a->SetLayerWeight(1, 1.0f);
  Frames(1);
  ASSERT_TRUE(a->IsInState(0, "Run"));
  a->gameObject()->SetActive(false);
  Frames(1);
  a->gameObject()->SetActive(true);
  // Checked with no frame in between: the reset is complete as soon as the object is active again.
  EXPECT_TRUE(a->IsInState(0, "Idle"));
  EXPECT_FALSE(a->GetBool("Run"));
  EXPECT_FLOAT_EQ(a->GetLayerWeight(1), 0.0f);

  a->keepAnimatorStateOnDisable(true);
  a->SetBool("Run", true);
  Frames(1);
  // This time the component is switched off and on, not its object, and the state must survive
  // that too.
  a->enabled(false);
  a->enabled(true);
  EXPECT_TRUE(a->IsInState(0, "Run"));
  EXPECT_TRUE(a->GetBool("Run"));
}

TEST_F(AnimatorTest, TheIKPassRunsEachFrameAfterTheStateUpdateAndStoresGoals) {
  Animator* a = MakeHero();
  std::vector<std::string> seen;
  a->OnAnimatorIK.Add([&](int layer) {
    // Recording the base layer's state shows the order within a frame: "Die" can only appear if
    // the trigger was handled before the IK pass.
    seen.push_back(std::to_string(layer) + ":" + a->GetCurrentStateName(0));
    a->SetLookAtPosition({0, 0, 10});
    // Both this weight and the -1 below lie outside 0..1 and are expected to read back as 1 and 0.
    a->SetLookAtWeight(2.0f);
    a->SetIKPosition(AvatarIKGoal::LeftFoot, {1, 0, 0});
    a->SetIKPositionWeight(AvatarIKGoal::LeftFoot, 1.0f);
    a->SetIKRotation(AvatarIKGoal::RightFoot, Quaternion::Euler(0, 30, 0));
    a->SetIKRotationWeight(AvatarIKGoal::RightFoot, -1.0f);
  });
  a->SetTrigger("Die");
  Frames(1);
  // Upper's weight is still 0 here, so the IK pass, unlike events, does not depend on the weight
  // of its layer.
  EXPECT_EQ(seen, std::vector<std::string>{"1:Die"});  // only the layer with the IK pass
  EXPECT_EQ(a->lookAtPosition(), Vector3(0, 0, 10));
  EXPECT_FLOAT_EQ(a->lookAtWeight(), 1.0f);
  EXPECT_EQ(a->GetIKPosition(AvatarIKGoal::LeftFoot), Vector3(1, 0, 0));
  EXPECT_FLOAT_EQ(a->GetIKPositionWeight(AvatarIKGoal::LeftFoot), 1.0f);
  EXPECT_EQ(a->GetIKRotation(AvatarIKGoal::RightFoot), Quaternion::Euler(0, 30, 0));
  EXPECT_FLOAT_EQ(a->GetIKRotationWeight(AvatarIKGoal::RightFoot), 0.0f);
  Time::timeScale(0.0f);
  Frames(2);
  // One call from the first frame and one from each of the two frozen frames make three.
  EXPECT_EQ(seen.size(), 3u);  // the pose pass still runs while time stands still
  a->enabled(false);
  Frames(2);
  EXPECT_EQ(seen.size(), 3u);
}

// One way to spoil a valid controller, together with a fragment of the message that must name the
// fault.
struct BadController {
  const char* what;
  std::function<void(std::vector<AnimatorControllerParameter>&,
                     std::vector<AnimatorControllerLayer>&)>
      spoil;
  const char* message;
};

TEST_F(AnimatorTest, BadControllersAreRefusedWithTheirFaultNamed) {
  // Each case breaks a single rule, so the message can only come from that rule. The expected
  // texts contain indexes and names from HeroController and must follow it when it changes. A
  // transition with an empty source is reported as "(any)".
  const BadController cases[] = {
      {"unknown target", [](auto&, auto& l) { l[0].transitions[0].to = "Dye"; },
       "layers[0] \"Base\": transitions[0] \"(any)\" -> \"Dye\": unknown state \"Dye\""},
      {"unknown parameter",
       [](auto&, auto& l) { l[0].transitions[2].conditions[0].parameter = "Rn"; },
       "conditions[0]: unknown parameter \"Rn\""},
      {"mode for type",
       [](auto&, auto& l) { l[0].transitions[2].conditions[0].mode = Mode::Greater; },
       "cannot test parameter \"Run\""},
      {"fires always", [](auto&, auto& l) { l[0].transitions[7].hasExitTime = false; },
       "needs a condition or an exit time"},
      {"duplicate state", [](auto&, auto& l) { l[0].states[1].name = "Sit"; },
       "states[1] \"Sit\": duplicate state name"},
      {"bad length", [](auto&, auto& l) { l[0].states[2].length = 0.0f; },
       "length must be positive"},
      {"event time", [](auto&, auto& l) { l[0].states[2].events[0].time = 1.5f; },
       "events[0] \"Step\": time must lie in 0..1"},
      {"default state", [](auto&, auto& l) { l[0].defaultState = "Stand"; },
       "default state \"Stand\" is not a state"},
      {"duplicate parameter", [](auto& p, auto&) { p[1].name = "Attack"; },
       "parameters[1]: duplicate parameter \"Attack\""},
      {"empty layer", [](auto&, auto& l) { l[1].states.clear(); },
       "a layer needs at least one state"},
  };
  const auto good = HeroController();
  for (const auto& c : cases) {
    // Parameters and layers are copied afresh for each case, so damage from one does not carry
    // over into the next.
    auto params = good->parameters();
    std::vector<AnimatorControllerLayer> layers = {good->layer(0).description,
                                                   good->layer(1).description};
    c.spoil(params, layers);
    try {
      AnimatorController bad("Hero", params, layers);
      ADD_FAILURE() << c.what << ": accepted";
    } catch (const std::invalid_argument& e) {
      EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos)
          << c.what << ": " << e.what();
      // The controller's name must be in the message as well, so a fault can be traced to the
      // controller that has it.
      EXPECT_NE(std::string(e.what()).find("animator controller \"Hero\""), std::string::npos);
    }
  }
}

TEST_F(AnimatorTest, AControllerReadFromADataFileDrivesAnAnimator) {
  // Several fields are left out to exercise their defaults. With no default state named, the
  // animator starts in Idle, the first in the list. A condition without a mode passes once its
  // parameter is set, and a transition without a source applies to any state.
  const std::string text = R"({
    "name": "Monster",
    "parameters": [{"name": "Run", "type": 4}, {"name": "Die", "type": 9}],
    "layers": [{
      "name": "Base",
      "states": [{"name": "Idle", "loop": true},
                 {"name": "Run", "length": 0.6, "loop": true},
                 {"name": "Die", "length": 1.2,
                  "events": [{"time": 1, "functionName": "AnimEnd", "intParameter": 3}]}],
      "transitions": [{"to": "Die", "conditions": [{"parameter": "Die"}]},
                      {"from": "Idle", "to": "Run", "conditions": [{"parameter": "Run"}]},
                      {"from": "Run", "to": "Idle", "conditions": [{"mode": 2, "parameter": "Run"}]}]
    }]
  })";
  auto controller = std::make_shared<const AnimatorController>(
      ReadJson<AnimatorControllerDescription>(text, "monster_anim.json"));
  EXPECT_EQ(controller->name(), "Monster");
  EXPECT_FLOAT_EQ(controller->layer(0).description.states[2].length, 1.2f);

  auto* a = GameObject::Create("Enemy_0")->AddComponent<Animator>();
  a->runtimeAnimatorController(controller);
  // Starts at a value the event never passes, so a handler that did not run cannot be mistaken for
  // one that did.
  int ended = -1;
  a->BindEvent("AnimEnd", [&](int i) { ended = i; });
  a->SetBool("Run", true);
  Frames(1);
  EXPECT_TRUE(a->IsInState(0, "Run"));
  a->SetTrigger("Die");
  // Long enough to pass the end of Die at 1.2 s, where its event at time 1 sits. Die has no way
  // out, so the state holds afterwards.
  Seconds(1.3f);
  EXPECT_TRUE(a->IsInState(0, "Die"));
  EXPECT_EQ(ended, 3);
}

}  // namespace
}  // namespace swarm
