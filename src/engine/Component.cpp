/*
 * Passes a component's requests on to its host, reached through the element's scene, and remembers
 * whether it ever started a sequence, so that one that never did skips the stop calls.
 */
#include "engine/Component.h"

#include "engine/Element.h"
#include "engine/Host.h"
#include "engine/Scene.h"

namespace bellacove::engine {

// host() dereferences both the element and its scene, so a component lacking either must not reach
// it.
Component::~Component() {
    if (sequencesStarted_ && element_ && element_->scene()) host().sequences().stopAll(this);
}

Host& Component::host() const {
    return element_->scene()->host();
}

void Component::startSequence(Sequence seq) {
    if (element_->destroyed()) return;
    sequencesStarted_ = true;
    host().sequences().start(this, std::move(seq));
}

void Component::removeOwnElement() {
    host().destroy(*element_);
}

void Component::stopAllSequences() {
    if (sequencesStarted_) host().sequences().stopAll(this);
}

}  // namespace bellacove::engine
