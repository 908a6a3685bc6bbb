#pragma once
// Drawing orders of the main scene's interface layers, bottom to top. The money panel sits
// at 0 and is raised to 11 (MyMoneyManager::kOrderRaised) above the shop panels.

namespace bellacove::game::layers {

inline constexpr int kHud = 0;          ///< money panel, gauge, hub buttons
inline constexpr int kPlay = 5;         ///< the play screen (request, dressing, packing, receipt)
inline constexpr int kShopPanels = 10;  ///< goals, dress shopping, management, upgrade, other shops
inline constexpr int kShopConfirm = 12;  ///< buy confirmations opened over a shop panel
inline constexpr int kPopups = 40;       ///< cat popup and hints
inline constexpr int kInterior = 60;     ///< the interior refresh

/// A panel title's room on its ribbon (UI/Panel_Header drawn 700 wide): the flat band between
/// the folded ends, so no title runs onto the folds.
inline constexpr float kHeaderTitleWidth = 500;

}  // namespace bellacove::game::layers
