/*
 * Closes the slot on each enable; disabling does not reopen it.
 */
#include "shell/adscripts/CloseHuTuiScript.h"

#include "shell/ad/AD.h"

void CloseHuTuiScript::OnEnable() { Kesh::AD::CloseHutui(); }
