/*
 * Declares a game state component that keeps integer amounts by resource id, with calls to read,
 * test, credit and debit them. The amounts sit in one quantity collection beside a shared,
 * read-only set of definitions. Three events belong to changes, credits and debits, and the load
 * and save overrides tie the component to stored game state.
 */
#pragma once

#include "engine/events/Event.h"
#include "framework/game_state/GameStateComponent.h"
#include "framework/resources/data_objects/ResourceQuantity.h"
#include "framework/resources/data_objects/ResourceQuantityCollection.h"
#include "framework/resources/events/ResourceChangeEvent.h"
#include "framework/resources/events/ResourceCreditEvent.h"
#include "framework/resources/events/ResourceDebitEvent.h"

#include <memory>

namespace Engine {
template <class T>
class TypeBuilder;
}

namespace Modules::Framework::Resources::DataObjects {
// The forward declaration is enough because the header only holds a shared_ptr to the type; code
// that looks inside the definitions needs the full header.
class ResourceDefinitions;
}

namespace Modules::Framework::Resources::Managers {

// Integer counters of generic resources under the same rules as the currencies. Nothing else in the
// game reads them; their visible effect is the stored record "resource_state".
class ResourceManager : public GameState::Components::GameStateComponent {
public:
    static constexpr const char* PrefsKey = "resource_state";

    // Null until assigned, and const, so the definitions cannot be changed through this pointer.
    std::shared_ptr<const DataObjects::ResourceDefinitions> resourceDefinitions;
    DataObjects::ResourceQuantityCollection resourceQuantityCollection;

    Engine::Event<Events::ResourceChangeEvent> onChange;
    Engine::Event<Events::ResourceCreditEvent> onCredit;
    Engine::Event<Events::ResourceDebitEvent> onDebit;

    int GetAmount(int resourceId) const;
    bool HasAmount(int resourceId, int amount) const;
    bool HasAmount(const DataObjects::ResourceQuantity& quantity) const;

    void Credit(int resourceId, int amount);
    void Credit(const DataObjects::ResourceQuantity& quantity);
    // Returns a bool where Credit returns nothing, so callers can react to the outcome.
    bool Debit(int resourceId, int amount);
    bool Debit(const DataObjects::ResourceQuantity& quantity);

    void InitDefaults();

    void LoadGameState() override;
    void SaveGameState() override;

    static void Reflect(Engine::TypeBuilder<ResourceManager>& type);

protected:
    void OnDestroy() override;
};

} // namespace Modules::Framework::Resources::Managers
