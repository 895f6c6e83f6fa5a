{"format":"salvo-input-tape","version":1,"content":"155655c42e08b366","options":{"seed":1,"missions":1,"campaign":false,"level":null,"skill":0.5,"frameTime":0.01666666753590107,"missionTimeLimit":1200.0,"campaignMissionLimit":1000,"chaosSeed":null,"device":{"graphicsShaderLevel":50,"deviceModel":"Desktop","systemMemorySize":16384,"operatingSystem":"Linux"},"services":{"waitForDelivery":true,"adsLatency":0.5,"adsFill":1.0,"adsShowSeconds":5.0,"rewardedClosed":false,"adsDoubleCallbacks":false,"adsSeed":1,"analyticsStatus":0,"analyticsLatency":0.1,"remoteConfigFile":"","remoteLatency":0.2,"remoteFail":false}},"store":{}}	24cbdf8a4bcacef3
{"f":1,"dt":0.01666666753590107,"b":{"Reload":false},"a":{"Joystick Move X":0.0,"Joystick Move Y":0.0,"Mouse X":0.0,"Mouse Y":0.0}}	1fbfb23760653ba7
{"f":108,"w":[["button",0,"SplashCanvas/PrivacyPanel/AcceptButton"]]}	37cb8ddf379ddb1e
{"f":491,"p":[0.0,0.0,false,false,false,0.0]}	d63110f6b731eeb8
{"f":567,"w":[["button",0,"MenuCanvas/MainBottomBar/PlayButton"]]}	4339dcc3ce098644
{"f":753,"w":[["button",0,"MenuCanvas/GunBottomBar/GunNextButton"]]}	191a6de082f0a811
{"f":858,"w":[["button",0,"MenuCanvas/ModeBottomBar/ModeNextButton"]]}	27c81419e9ca342b
{"f":980,"w":[["button",0,"MenuCanvas/LevelScroller/Content/Level1"]]}	7fabb539a51e8abb
{"f":1451,"b":{"Reload":true},"a":{"Mouse X":0.6666666865348816}}	33bf56b9d07a88e8
{"f":1452,"b":{"Reload":false}}	c2bc5a1969111387
{"f":1457,"a":{"Mouse X":0.5147466659545898}}	06a02c63850c9318
{"f":1458,"a":{"Mouse X":0.46666064858436584}}	86958bda1239c4f2
{"f":1459,"a":{"Mouse X":0.4666801989078522}}	5866e3c26c28eac5
{"f":1460,"a":{"Mouse X":0.46665748953819275}}	e91ca2fdee67b681
{"f":1461,"a":{"Mouse X":0.46668100357055664}}	a32c43faf41a9ac1
{"f":1462,"a":{"Mouse X":0.46665826439857483}}	d36a3986954077e6
{"f":1463,"a":{"Mouse X":0.46667179465293884}}	71016107875450e2
{"f":1464,"a":{"Mouse X":0.46666255593299866}}	1df2e2d793575927
{"f":1465,"a":{"Mouse X":0.46667686104774475}}	db3ab7add492e00f
{"f":1466,"a":{"Mouse X":0.4666684567928314}}	b426c2987feb1f05
{"f":1467,"a":{"Mouse X":0.46665826439857483}}	0f1cb01e0e754cb3
{"f":1468,"a":{"Mouse X":0.46665653586387634}}	c09ec1d861dd4e4b
{"f":1469,"a":{"Mouse X":0.4666649401187897}}	303ada491dd98ceb
{"f":1470,"a":{"Mouse X":0.46665987372398376}}	aa1c8794c374f77c
{"f":1471,"a":{"Mouse X":0.46668943762779236}}	60972a0709eabf93
{"f":1472,"a":{"Mouse X":0.46665826439857483}}	686f520efa4788f9
{"f":1473,"a":{"Mouse X":0.46665653586387634}}	55c720107e92195f
{"f":1474,"a":{"Mouse X":0.4666649401187897}}	a2086addc40d5a51
{"f":1475,"a":{"Mouse X":0.46665477752685547}}	65a920dc53e2baba
{"f":1476,"a":{"Mouse X":0.4666886329650879}}	9a0e5f902321ae0e
{"f":1477,"a":{"Mouse X":0.46666765213012695}}	d869ea7750d5d9d7
{"f":1478,"a":{"Mouse X":0.46665748953819275}}	5b9aa80eb9fc1dde
{"f":1479,"a":{"Mouse X":0.46667590737342834}}	4be72138a36ce12a
{"f":1480,"a":{"Mouse X":0.46668291091918945}}	6f054699564f0094
{"f":1481,"a":{"Mouse X":0.0}}	b55f1fd08413eb97
{"f":1505,"a":{"Mouse X":-2.5833334922790527}}	7ca959534288cb39
{"f":1510,"a":{"Mouse X":0.11680158227682114}}	0a5359adf16acee5
{"f":1511,"a":{"Mouse X":0.1325581818819046}}	992b85ca4ff372e3
{"f":1512,"a":{"Mouse X":0.10707505792379379}}	a68cb74cb917a885
{"f":1513,"a":{"Mouse X":0.08604685217142105}}	5c0a47c6c590b87f
{"end":4797}	6c8ff954516421b9
