#pragma once
// The login of a project's session takes its credentials as data; they come from the key storage
// of the user who opened the project.

class tKeyStorage;
class tSSHFunc;

// _ssh asks _storage (which must outlive it) for the device user's password (the user entry of
// that name) and private key (the key of that name, unlocked with the storage's password).
void UseStorageForLogin(tSSHFunc& _ssh, tKeyStorage& _storage);
