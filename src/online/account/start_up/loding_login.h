#pragma once

#include "core/player_state.h"
#include "online/account/slot_client.h"

class CVersionCheckMgr;
class Text;

/// The loading scene's side of the online services: the silent sign-in, the read of the version gate, and the cloud
/// work of the recovery panel.
class Loding_login : public SlotClient {
public:
    Required<Text> Content;  ///< The status text.
    PlayerState Load_File;   ///< The cloud record as last read.

    void InitiatePlayGames();
    /// Only a stored version that is newer than this game's halts the start-up.
    void Chechk_Version();
    /// Shows the key's cloud record in the recovery panel, if there is one.
    void Fire_Load(const std::string& Email);
    /// Writes the local save over the key's cloud record.
    void Fire_baseLogin(const std::string& EMail);

    static bool IsValidEmail(const std::string& strIn);

private:
    void on_create() override { InitiatePlayGames(); }
    void report(SlotEvent event) override;

    CVersionCheckMgr& CVers() const;
};
