/*
 * Shows a text near a scene object and moves it along every frame. Activate stores the parent and
 * offset, writes the text and switches the object on; Update then reads the parent's position anew
 * each time. With no parent, or one that is gone, the label stays where it is.
 */
#include "progression/tutorial/TutorialLabelBehaviour.h"

#include "engine/scene/GameObject.h"

namespace Lumaris::Ironpact {

void TutorialLabelBehaviour::Awake() {
    labelAnimation = GetComponent<Engine::Animator>();
}

void TutorialLabelBehaviour::Update() {
    FollowParent();
}

void TutorialLabelBehaviour::Activate(const std::string& text, Engine::Transform* parent,
                                      const Engine::Vector3& labelOffset) {
    parentTransform = parent;
    offset = labelOffset;
    // The outline copies under the object spell the same text as the face.
    for (Engine::TextMesh* mesh : gameObject()->GetComponentsInChildren<Engine::TextMesh>(true)) {
        mesh->text = text;
    }
    // Switched on only after the text is written, so a reused label doesn't appear with its
    // previous words.
    gameObject()->SetActive(true);
    if (labelAnimation) {
        labelAnimation->SetEnabled(true);
    }
}

void TutorialLabelBehaviour::Disable() {
    gameObject()->SetActive(false);
    if (labelAnimation) {
        labelAnimation->SetEnabled(false);
    }
}

void TutorialLabelBehaviour::FollowParent() {
    if (const Engine::Transform* parent = parentTransform.Get()) {
        transform()->SetPosition(parent->position() + offset);
    }
}

}  // namespace Lumaris::Ironpact
