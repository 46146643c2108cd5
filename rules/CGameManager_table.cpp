// Model operations that only the table scene and its popups ask for: changes the scene needs
// that no turn or settlement step makes on its own (each one a single change of the model, so
// that the scene never writes the rules' members itself).
#include "rules/CGameManager.h"
