/*
 * Presents one buff on two pages, with three buttons that all end in the same free claim. The
 * lookup of texts, the switching on and the closing are ShowBuffPanel's static methods, so both
 * panels treat a purpose alike.
 */
#include "game/progression/ShowBuffGuide.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "game/progression/ShowBuffPanel.h"

namespace swarm {

void ShowBuffGuide::Awake() {
  BasePanel::Awake();
  // The listeners keep a handle and test it on each click instead of relying on a raw this.
  Handle<ShowBuffGuide> self(this);
  for (Button* b : {button_Clam, button_Clam_2, button_Close})
    if (b)
      b->onClick.Add([self] {
        if (ShowBuffGuide* p = self.get()) p->Claim();
      });
  if (button_show2)
    button_show2->onClick.Add([self] {
      if (ShowBuffGuide* p = self.get()) p->ShowPage2();
    });
}

void ShowBuffGuide::OnEnter() {
  BasePanel::OnEnter();
  ShowBuffPanel::ShowBuff(adEnum, text_Name, text_Msg, image_Icon, sprites);
  // An earlier visit may have left the second page showing.
  if (GameObject* p = page_0.get()) p->SetActive(true);
  if (GameObject* p = page_1.get()) p->SetActive(false);
  if (button_Clam) button_Clam->gameObject()->SetActive(true);
}

void ShowBuffGuide::ShowPage2() {
  if (GameObject* p = page_0.get()) p->SetActive(false);
  if (GameObject* p = page_1.get()) p->SetActive(true);
}

void ShowBuffGuide::Claim() {
  // Two claim buttons in one frame must switch the buff on once.
  if (!gameObject()->activeInHierarchy()) return;
  ShowBuffPanel::SwitchOn(adEnum);
  ShowBuffPanel::PopIfTop(this);
}

}  // namespace swarm
